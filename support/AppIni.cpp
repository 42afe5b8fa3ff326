#include "support/AppIni.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include "support/TextFile.h"
#include "support/WindowsAPI.h"

namespace AppIni {

// The start-up's file work uses the system's calls directly: the printing commands start here
// too, and std::filesystem's machinery would cost each of them more memory than the work.
std::string ExecutablePath() {
  std::string Path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", Path.data(), Path.size());
  if (n <= 0 || static_cast<size_t>(n) >= Path.size()) return {};
  Path.resize(static_cast<size_t>(n));
  return Path;
}

namespace {

// Creates Dir and every missing parent; an existing folder is success.
bool CreateFolders(const std::string& Dir) {
  for (size_t Slash = Dir.find('/', 1); ; Slash = Dir.find('/', Slash + 1)) {
    const std::string Part = Dir.substr(0, Slash);
    if (!Part.empty() && ::mkdir(Part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (Slash == std::string::npos) return true;
  }
}

std::string TempFolder() {
  const char* Env = std::getenv("TMPDIR");
  std::string Folder = Env != nullptr && Env[0] == '/' ? Env : "/tmp";
  while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  return Folder;
}

}  // namespace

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
    Folder = TempFolder();
  }
  TAppFolder f;
  f.DataDir = Folder + "/" + "Tavelyn" + "/" + "Auroscope" + "/";
  CreateFolders(f.DataDir);  // failures show up as file errors later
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

bool ReadCoordinate(const std::string& Text, bool Latitude, double& Value) {
  // The marks between the parts become spaces; the hemisphere's letter is taken off either end.
  std::string s;
  for (size_t i = 0; i < Text.size(); ++i) {
    const std::string_view Rest(Text.data() + i, Text.size() - i);
    if (Rest.starts_with("\xC2\xB0") || Rest.starts_with("\xC2\xBA")) {  // ° and º
      s += ' ';
      ++i;
    } else if (Rest.starts_with("\xE2\x80\xB2") || Rest.starts_with("\xE2\x80\xB3")) {  // ′ ″
      s += ' ';
      i += 2;
    } else if (Text[i] == '\'' || Text[i] == '"' || Text[i] == ':' || Text[i] == '\t') {
      s += ' ';
    } else {
      s += Text[i];
    }
  }
  const auto First = s.find_first_not_of(' ');
  if (First == std::string::npos) return false;
  s = s.substr(First, s.find_last_not_of(' ') - First + 1);
  const std::string Letters = Latitude ? "NSns" : "EWew";
  const std::string Other = Latitude ? "EWew" : "NSns";
  int Hemisphere = 0;  // 1 north or east, -1 south or west
  for (const bool AtEnd : {false, true}) {
    if (s.empty()) return false;
    const char c = AtEnd ? s.back() : s.front();
    if (Other.find(c) != std::string::npos) return false;
    const size_t k = Letters.find(c);
    if (k == std::string::npos) continue;
    if (Hemisphere != 0) return false;  // a letter at both ends
    Hemisphere = k % 2 == 0 ? 1 : -1;  // N and E at even places, S and W at odd
    s = AtEnd ? s.substr(0, s.size() - 1) : s.substr(1);
  }
  std::vector<std::string> Parts;
  size_t At = 0;
  while ((At = s.find_first_not_of(' ', At)) != std::string::npos) {
    const size_t End = s.find(' ', At);
    Parts.push_back(s.substr(At, End == std::string::npos ? std::string::npos : End - At));
    At = End;
  }
  if (Parts.empty() || Parts.size() > 3) return false;
  double Sum = 0, Unit = 1;
  for (size_t p = 0; p < Parts.size(); ++p) {
    double v = 0;
    if (!ReadDegrees(Parts[p], v)) return false;
    const bool Signed = Parts[p][0] == '-' || Parts[p][0] == '+';
    // A sign only on a lone first part without a letter; a fraction only on the last part.
    if (Signed && (p > 0 || Hemisphere != 0)) return false;
    if (p + 1 < Parts.size() && v != std::floor(v)) return false;
    if (p > 0 && (v < 0 || v >= 60)) return false;
    Sum += (p == 0 ? v : (Sum < 0 ? -v : v)) / Unit;
    Unit *= 60;
  }
  if (Parts.size() > 1 && Parts[0][0] == '-' && Sum > 0) Sum = -Sum;
  Value = Hemisphere < 0 ? -Sum : Sum;
  return std::isfinite(Value);
}

namespace {

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

TPlaceProblem ReadPlace(const std::string& LatitudeText, const std::string& LongitudeText,
                        TPlace& Place) {
  Place.Set = false;
  if (Blank(LatitudeText) && Blank(LongitudeText)) return TPlaceProblem::None;
  double Lat = 0, Lon = 0;
  if (!ReadCoordinate(LatitudeText, true, Lat) || Lat < -90 || Lat > 90)
    return TPlaceProblem::Latitude;
  if (!ReadCoordinate(LongitudeText, false, Lon) || Lon < -180 || Lon > 180)
    return TPlaceProblem::Longitude;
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
