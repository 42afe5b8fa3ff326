#include "AppIni.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "IniFile.h"
#include "TextFile.h"
#include "WindowsAPI.h"

namespace AppIni {

std::string AppDataDir;
std::string IniFileName;
int32_t MainUILeft = -1, MainUITop = -1, HelpUILeft = -1, HelpUITop = -1;
int32_t MainUIWidth = -1, MainUIHeight = -1;

namespace {

struct TPosKey {
  const char* Section;
  const char* Key;
  int32_t* Var;
};

const TPosKey PosKeys[] = {{"MainUI", "Left", &MainUILeft},
                           {"MainUI", "Top", &MainUITop},
                           {"HelpUI", "Left", &HelpUILeft},
                           {"HelpUI", "Top", &HelpUITop}};
// The size is newer than the positions: written only once a window has set it, so that older
// files keep their meaning (no size: the designed one).
const TPosKey SizeKeys[] = {{"MainUI", "Width", &MainUIWidth}, {"MainUI", "Height", &MainUIHeight}};

}  // namespace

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

void Startup() {
  std::string Folder = WindowsAPI::GetSpecialFolderPath(WindowsAPI::CSIDL_LOCAL_APPDATA);
  if (Folder.empty()) {
    // No home folder at all: keep the files in the temporary folder rather than in "/".
    std::error_code ec;
    Folder = std::filesystem::temp_directory_path(ec).string();
    while (Folder.size() > 1 && Folder.back() == '/') Folder.pop_back();
  }
  AppDataDir = Folder + "/" + "Tavelyn" + "/" + "Auroscope" + "/";
  std::error_code ec;
  std::filesystem::create_directories(AppDataDir, ec);  // failures show up as file errors later
  // A run that was killed while it wrote a file leaves its temporary file behind.
  TextFile::RemoveTempFiles(AppDataDir);
  IniFileName = AppDataDir + IniNameForExecutable(ExecutablePath());
  ReadAppIni();
}

void Shutdown() {
  WriteAppIni();
  AppDataDir.clear();
  IniFileName.clear();
}

int ReadAppIni() {
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return 9999;
    auto ReadKeys = [&Ini](const auto& Keys) {
      for (const auto& k : Keys) {
        const int32_t Value = Ini.ReadInteger(k.Section, k.Key, IniMissing);
        if (Value != IniMissing) *k.Var = Value;
      }
    };
    ReadKeys(PosKeys);
    ReadKeys(SizeKeys);
    return 0;
  } catch (...) {
    return 9999;
  }
}

int WriteAppIni() {
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return 9999;  // never replace a file we could not read
    for (const auto& k : PosKeys) Ini.WriteInteger(k.Section, k.Key, *k.Var);
    for (const auto& k : SizeKeys) {
      if (*k.Var != -1) Ini.WriteInteger(k.Section, k.Key, *k.Var);
    }
    return Ini.Save(IniFileName) ? 0 : 9999;
  } catch (...) {
    return 9999;
  }
}

std::string ReadIniString(const std::string& Section, const std::string& Key,
                          const std::string& Default) {
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return Default;
    return Ini.ReadString(Section, Key, Default);
  } catch (...) {
    return Default;
  }
}

int32_t ReadIniInteger(const std::string& Section, const std::string& Key, int32_t Default) {
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return Default;
    return Ini.ReadInteger(Section, Key, Default);
  } catch (...) {
    return Default;
  }
}

namespace {

// A decimal number filling the whole (trimmed) text; a decimal comma counts as a point.
bool ParseDegrees(std::string Text, double& Value) {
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

bool Blank(const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

std::string ParsePlace(const std::string& LatitudeText, const std::string& LongitudeText,
                       TPlace& Place) {
  Place.Set = false;
  if (Blank(LatitudeText) && Blank(LongitudeText)) return {};
  double Lat = 0, Lon = 0;
  if (!ParseDegrees(LatitudeText, Lat) || Lat < -90 || Lat > 90)
    return "Latitude must be a number from -90 to 90 (degrees, north positive).";
  if (!ParseDegrees(LongitudeText, Lon) || Lon < -180 || Lon > 180)
    return "Longitude must be a number from -180 to 180 (degrees, east positive).";
  Place.Set = true;
  Place.Latitude = Lat;
  Place.Longitude = Lon;
  return {};
}

TPlace ReadPlace() {
  TPlace Place;
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return Place;
    ParsePlace(Ini.ReadString("Location", "Latitude", ""),
               Ini.ReadString("Location", "Longitude", ""), Place);
    Place.Name = Ini.ReadString("Location", "Name", "");
  } catch (...) {
    Place = TPlace();
  }
  return Place;
}

int WritePlace(const TPlace& Place) {
  try {
    TIniFile Ini;
    if (!Ini.Load(IniFileName)) return 9999;  // never replace a file we could not read
    auto Degrees = [](double v) {
      char Buf[32];
      std::snprintf(Buf, sizeof Buf, "%.4f", v);
      return std::string(Buf);
    };
    Ini.WriteString("Location", "Latitude", Place.Set ? Degrees(Place.Latitude) : "");
    Ini.WriteString("Location", "Longitude", Place.Set ? Degrees(Place.Longitude) : "");
    // A name is one line of text: a line break in it must not start a key of its own.
    std::string Name = Place.Name;
    for (char& c : Name) {
      if (static_cast<unsigned char>(c) < 32) c = ' ';
    }
    Ini.WriteString("Location", "Name", Name);
    return Ini.Save(IniFileName) ? 0 : 9999;
  } catch (...) {
    return 9999;
  }
}

}  // namespace AppIni
