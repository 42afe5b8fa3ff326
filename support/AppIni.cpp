#include "support/AppIni.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "support/TextFile.h"
#include "support/WindowsAPI.h"

namespace AppIni {

std::string ExecutablePath() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string IniNameForExecutable(const std::string& ExePath) {
  std::string Name = ExePath.substr(ExePath.find_last_of('/') + 1);
  const auto Dot = Name.find_last_of('.');
  if (Dot != std::string::npos) Name.erase(Dot);
  return Name + ".ini";
}

TAppFolder Startup() {
  std::string Folder = WindowsAPI::GetSpecialFolderPath(WindowsAPI::CSIDL_LOCAL_APPDATA);
  if (Folder.empty()) {
    // No home folder at all: keep the files in the temporary folder rather than in "/".
    std::error_code ec;
    Folder = std::filesystem::temp_directory_path(ec).string();
    while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  }
  TAppFolder f;
  f.DataDir = Folder + "/" + "Tavelyn" + "/" + "Auroscope" + "/";
  std::error_code ec;
  std::filesystem::create_directories(f.DataDir, ec);  // failures show up as file errors later
  // A run that was killed while it wrote a file leaves its temporary file behind.
  TextFile::RemoveTempFiles(f.DataDir);
  f.IniFileName = f.DataDir + IniNameForExecutable(ExecutablePath());
  return f;
}

bool ReadDegrees(std::string Text, double& Value) {
  const auto b = Text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  Text = Text.substr(b, Text.find_last_not_of(" \t") - b + 1);
  for (char& c : Text) {
    if (c == ',') c = '.';
  }
  const char* First = Text.data();
  if (!Text.empty() && Text[0] == '+') ++First;
  const auto [End, Error] = std::from_chars(First, Text.data() + Text.size(), Value);
  return Error == std::errc() && End == Text.data() + Text.size() && std::isfinite(Value);
}

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

TPlaceProblem ReadPlace(const std::string& LatitudeText, const std::string& LongitudeText,
                        TPlace& Place) {
  Place.Set = false;
  if (Blank(LatitudeText) && Blank(LongitudeText)) return TPlaceProblem::None;
  double Lat = 0, Lon = 0;
  if (!ReadDegrees(LatitudeText, Lat) || Lat < -90 || Lat > 90) return TPlaceProblem::Latitude;
  if (!ReadDegrees(LongitudeText, Lon) || Lon < -180 || Lon > 180) return TPlaceProblem::Longitude;
  Place.Set = true;
  Place.Latitude = Lat;
  Place.Longitude = Lon;
  return TPlaceProblem::None;
}

std::string ParsePlace(const std::string& LatitudeText, const std::string& LongitudeText,
                       TPlace& Place) {
  switch (ReadPlace(LatitudeText, LongitudeText, Place)) {
    case TPlaceProblem::Latitude:
      return "Latitude must be a number from -90 to 90 (degrees, north positive).";
    case TPlaceProblem::Longitude:
      return "Longitude must be a number from -180 to 180 (degrees, east positive).";
    case TPlaceProblem::None:
      break;
  }
  return {};
}

}  // namespace AppIni
