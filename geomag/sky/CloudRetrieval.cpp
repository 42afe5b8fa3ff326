// The cloud forecast's request and its stamp. The download itself is in CloudFetch.cpp, so that
// a reader of the stored forecast links no downloading code.
#include "geomag/sky/CloudRetrieval.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "support/Debug.h"
#include "support/Settings.h"
#include "support/TextFile.h"
#include "support/Version.h"

namespace Geomag {

namespace {

constexpr double UnixEpoch = 25569;  // 1970-01-01 as a TDateTime

// Epoch seconds as a TDateTime; false for anything but a whole number.
bool EpochValue(const std::string& Value, TDateTime& Out) {
  long long Seconds = 0;
  const auto r = std::from_chars(Value.data(), Value.data() + Value.size(), Seconds);
  if (r.ec != std::errc() || r.ptr != Value.data() + Value.size()) return false;
  Out = UnixEpoch + static_cast<double>(Seconds) / 86400;
  return true;
}

std::string EpochText(TDateTime t) { return std::to_string(std::llround((t - UnixEpoch) * 86400)); }

// "Key=Value" lines; false unless every line is one of the four keys with a readable value, and
// the place's three are all there or none of them (beside a NotBefore).
bool ParseStamp(const std::string& Text, TCloudsStamp& s) {
  bool HasExpires = false, HasNotBefore = false;
  size_t At = 0;
  while (At < Text.size()) {
    size_t End = Text.find('\n', At);
    if (End == std::string::npos) End = Text.size();
    const std::string Line = Text.substr(At, End - At);
    At = End + 1;
    const size_t Eq = Line.find('=');
    if (Eq == std::string::npos) return false;
    const std::string Key = Line.substr(0, Eq), Value = Line.substr(Eq + 1);
    if (Key == "Expires") {
      if (!EpochValue(Value, s.Expires)) return false;
      HasExpires = true;
    } else if (Key == "NotBefore") {
      if (!EpochValue(Value, s.NotBefore)) return false;
      HasNotBefore = true;
    } else if (Key == "Latitude") {
      s.Latitude = Value;
    } else if (Key == "Longitude") {
      s.Longitude = Value;
    } else {
      return false;
    }
  }
  const bool Place = HasExpires && !s.Latitude.empty() && !s.Longitude.empty();
  const bool NoPlace = !HasExpires && s.Latitude.empty() && s.Longitude.empty();
  return Place || (NoPlace && HasNotBefore);
}

}  // namespace

std::string CloudsUserAgent() {
  return "Auroscope/" + Version::VersionText(".") + " (+" + ProjectPage + ")";
}

std::string CoordinateText(double Degrees) {
  if (!std::isfinite(Degrees)) return "";
  double Rounded = std::round(Degrees * 100) / 100;
  if (Rounded == 0) Rounded = 0;  // no "-0"
  char Buf[32];
  const auto r = std::to_chars(Buf, Buf + sizeof Buf, Rounded, std::chars_format::fixed, 2);
  if (r.ec != std::errc()) return "";
  std::string s(Buf, r.ptr);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

bool CloudsPlaceValid(double Latitude, double Longitude) {
  return std::isfinite(Latitude) && std::isfinite(Longitude) && std::fabs(Latitude) <= 90 &&
         std::fabs(Longitude) <= 180;
}

std::string CloudsQuery(double Latitude, double Longitude) {
  if (!CloudsPlaceValid(Latitude, Longitude)) return "";
  return "?lat=" + CoordinateText(Latitude) + "&lon=" + CoordinateText(Longitude);
}

TCloudsStamp ReadCloudsStamp(const std::string& Path) {
  TCloudsStamp s;
  std::string Bytes;
  if (TextFile::ReadFileBytes(Path, Bytes, 4096) != TextFile::TReadResult::Ok) return s;
  if (!ParseStamp(Bytes, s)) return TCloudsStamp{};
  s.Read = true;
  return s;
}

bool WriteCloudsStamp(const std::string& Path, const TCloudsStamp& s) {
  std::string Text;
  if (!s.Latitude.empty())
    Text = "Expires=" + EpochText(s.Expires) + "\nLatitude=" + s.Latitude +
           "\nLongitude=" + s.Longitude + "\n";
  if (s.NotBefore != 0) Text += "NotBefore=" + EpochText(s.NotBefore) + "\n";
  return TextFile::WriteFileAtomic(Path, Text);
}

bool SameCloudsPlace(const TCloudsStamp& Stamp, double Latitude, double Longitude) {
  return Stamp.Read && CloudsPlaceValid(Latitude, Longitude) &&
         Stamp.Latitude == CoordinateText(Latitude) && Stamp.Longitude == CoordinateText(Longitude);
}

TDateTime CloudsExpiry(time_t Expires, TDateTime Now) {
  if (Expires < 0) return Now + CloudsDefaultWait;
  const TDateTime t = UnixEpoch + static_cast<double>(Expires) / 86400;
  return std::clamp(t, Now, Now + CloudsLongestWait);
}

TDateTime CloudsNotBefore(long long Seconds, TDateTime Now) {
  if (Seconds < 0) return Now;
  return Now + std::min(static_cast<double>(Seconds) / 86400, CloudsLongestRetryAfter);
}

bool CloudsDue(const AppIni::TSettings& Settings, const AppIni::TPlace& Place, TDateTime Now,
               const TCloudsStamp& Stamp) {
  if (Settings.Int(AppIni::TKey::WeatherClouds) != 1 || !Place.Set ||
      !CloudsPlaceValid(Place.Latitude, Place.Longitude) || (Stamp.Read && Now < Stamp.NotBefore))
    return false;
  return !SameCloudsPlace(Stamp, Place.Latitude, Place.Longitude) || Now >= Stamp.Expires;
}

TStoredClouds LoadCloudsFor(const std::string& DataDir, double Latitude, double Longitude) {
  if (!SameCloudsPlace(ReadCloudsStamp(DataDir + CloudsStampName), Latitude, Longitude)) return {};
  return LoadClouds(DataDir + CloudsFileName);
}

}  // namespace Geomag
