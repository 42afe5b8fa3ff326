// AppIni: the per-user data folder and the settings file with the two windows' positions.
#pragma once

#include <cstdint>
#include <string>

namespace AppIni {

extern std::string AppDataDir;                                // data folder, ending in '/'
extern std::string IniFileName;                               // settings file in the data folder
extern int32_t MainUILeft, MainUITop, HelpUILeft, HelpUITop;  // -1: no saved value
extern int32_t MainUIWidth, MainUIHeight;  // the main window's size; -1: the designed size

constexpr int32_t IniMissing = INT32_MIN;  // what a missing or unreadable value reads as

// Data folder = per-user local data folder + "Tavelyn/Auroscope/", created with its parents;
// IniFileName from the running executable's name; then ReadAppIni.
void Startup();
// WriteAppIni, then both texts emptied.
void Shutdown();

// Reads the four positions; a missing file, section, key or a value that is no integer leaves
// its variable as it is. 0, or 9999 when the file exists but cannot be read.
int ReadAppIni();
// Writes the four positions (and the main window's size when it is set), keeping every other
// line; the file is replaced atomically.
// 0, or 9999 when writing failed (the previous file is then intact).
int WriteAppIni();

// A text setting of the settings file, or Default when it is missing.
std::string ReadIniString(const std::string& Section, const std::string& Key,
                          const std::string& Default);
// An integer setting of the settings file, or Default when it is missing or no integer.
int32_t ReadIniInteger(const std::string& Section, const std::string& Key, int32_t Default);

// The user's place, section "Location": Latitude and Longitude in decimal degrees (north and
// east positive), and an optional Name.
struct TPlace {
  bool Set = false;
  double Latitude = 0, Longitude = 0;
  std::string Name;
};
// The place of the settings file; not Set when a coordinate is missing, no number or out of
// range.
TPlace ReadPlace();
// Writes the place (an unset one as empty values), keeping every other line, atomically:
// 0, or 9999 with the previous file intact.
int WritePlace(const TPlace& Place);
// Reads the dialog's texts: "" and the two numbers when both are valid, else the message to
// show. Both texts empty is a valid "no place" (Set false). A decimal comma is accepted.
std::string ParsePlace(const std::string& LatitudeText, const std::string& LongitudeText,
                       TPlace& Place);

// The settings-file name for an executable path: its file name with the extension replaced by
// ".ini" (or ".ini" appended when it has none).
std::string IniNameForExecutable(const std::string& ExePath);
// The running executable's full path (empty when it cannot be found).
std::string ExecutablePath();

}  // namespace AppIni
