// AppIni: the per-user data folder, the settings file's name, and the user's place as the
// settings file keeps it. The settings themselves are the model in support/Settings.h.
#pragma once

#include <cstdint>
#include <string>

namespace AppIni {

// Where the program keeps its files.
struct TAppFolder {
  std::string DataDir;      // the data folder, ending in '/'
  std::string IniFileName;  // the settings file in the data folder
};

// Data folder = per-user local data folder + "Tavelyn/Auroscope/", created with its parents;
// temporary files that an interrupted run left there are removed; the settings file is named
// after the running executable.
TAppFolder Startup();

// The user's place, section "Location": Latitude and Longitude in decimal degrees (north and
// east positive), and an optional Name.
struct TPlace {
  bool Set = false;
  double Latitude = 0, Longitude = 0;
  std::string Name;
  friend bool operator==(const TPlace&, const TPlace&) = default;
};
// A decimal number filling the whole trimmed text, read with a point or a decimal comma whatever
// the C library's locale says: true and Value, or false (Value unspecified) for anything else,
// an infinity or NaN.
bool ReadDegrees(std::string Text, double& Value);
// A latitude (Latitude true) or longitude as people write it: signed decimal degrees ("-42.88",
// "42,88"), or with the hemisphere's letter before or after and no sign ("42.88 S", "W 3.19",
// any case), and degrees with minutes, or minutes and seconds ("42° 52′ 48″ S", "42 52.8 S",
// "147:20 E", with °, ′, ″, ', " or : between); minutes and seconds below 60, a fraction only
// on the last part. True and Value (south and west negative), or false for anything else
// (a letter of the other axis, a sign with a letter, an infinity or NaN). The range is not
// checked here.
bool ReadCoordinate(const std::string& Text, bool Latitude, double& Value);
// Which field of a place is wrong, if any.
enum class TPlaceProblem { None, Latitude, Longitude };
// Reads the dialog's texts into Place: None and the two numbers when both are valid, else the
// field that is wrong. Both texts empty is a valid "no place" (Set false). Each text is read by
// ReadCoordinate (a decimal comma, hemisphere letters and minutes are accepted).
TPlaceProblem ReadPlace(const std::string& LatitudeText, const std::string& LongitudeText,
                        TPlace& Place);
// The same with the problem in English words ("" when there is none).
std::string ParsePlace(const std::string& LatitudeText, const std::string& LongitudeText,
                       TPlace& Place);

// The settings-file name for an executable path: its file name with the extension replaced by
// ".ini" (or ".ini" appended when it has none).
std::string IniNameForExecutable(const std::string& ExePath);
// The running executable's full path (empty when it cannot be found).
std::string ExecutablePath();

}  // namespace AppIni
