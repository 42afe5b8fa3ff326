// The settings model: every section and key of the settings file with its default, in one
// table; the file is read once, and written atomically with every line it does not know kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/AppIni.h"

namespace AppIni {

enum class TKey {
  MainUILeft,
  MainUITop,
  HelpUILeft,
  HelpUITop,
  MainUIWidth,
  MainUIHeight,
  MainUIMaximized,
  HttpHost,
  FtpHost,
  FtpPassword,
  RefreshMinutes,
  NowMinutes,
  Theme,
  Palette,
  Language,
  AlertTray,
  AlertKp,
  AlertAheadHours,
  AlertDarkOnly,
  Latitude,
  Longitude,
  PlaceName,
};

struct TKeyInfo {
  TKey Key;
  const char* Section;
  const char* Name;
  bool Integer;
  int32_t DefaultInt;       // integers: the value of a missing, malformed or out-of-range key
  const char* DefaultText;  // texts: the value of a missing key
  int32_t Min, Max;         // integers: the range a value must lie in
};

// The table, in the order in which keys are written to a new file.
inline constexpr TKeyInfo KeyTab[] = {
    {TKey::MainUILeft, "MainUI", "Left", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::MainUITop, "MainUI", "Top", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::HelpUILeft, "HelpUI", "Left", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::HelpUITop, "HelpUI", "Top", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::MainUIWidth, "MainUI", "Width", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::MainUIHeight, "MainUI", "Height", true, -1, "", INT32_MIN, INT32_MAX},
    {TKey::MainUIMaximized, "MainUI", "Maximized", true, 0, "", 0, 1},
    {TKey::HttpHost, "Network", "HttpHost", false, 0, "https://services.swpc.noaa.gov", 0, 0},
    {TKey::FtpHost, "Network", "FtpHost", false, 0, "ftp.swpc.noaa.gov", 0, 0},
    {TKey::FtpPassword, "Network", "FtpPassword", false, 0, "guest", 0, 0},
    // 0 never; 1 to 14 count as 15 (the refresh policy's rule).
    {TKey::RefreshMinutes, "Network", "RefreshMinutes", true, 60, "", 0, INT32_MAX},
    // The real-time products: 0 never; 1 to 4 count as 5.
    {TKey::NowMinutes, "Network", "NowMinutes", true, 10, "", 0, INT32_MAX},
    {TKey::Theme, "Display", "Theme", false, 0, "system", 0, 0},
    // The class colours: "standard" or "safe" (colour-blind safe).
    {TKey::Palette, "Display", "Palette", false, 0, "standard", 0, 0},
    // "" or "system": the system's language; or de, en, fi, fr, nb, sv.
    {TKey::Language, "Display", "Language", false, 0, "", 0, 0},
    {TKey::AlertTray, "Alert", "Tray", true, 1, "", INT32_MIN, INT32_MAX},
    // -1: the place decides (or 5 without a place); 0 never.
    {TKey::AlertKp, "Alert", "Kp", true, -1, "", -1, 9},
    {TKey::AlertAheadHours, "Alert", "AheadHours", true, 24, "", INT32_MIN, INT32_MAX},
    // 1: an alert for the place only when the needed Kp falls in its dark hours.
    {TKey::AlertDarkOnly, "Alert", "DarkOnly", true, 1, "", 0, 1},
    {TKey::Latitude, "Location", "Latitude", false, 0, "", 0, 0},
    {TKey::Longitude, "Location", "Longitude", false, 0, "", 0, 0},
    {TKey::PlaceName, "Location", "Name", false, 0, "", 0, 0},
};
inline constexpr int KeyCount = static_cast<int>(sizeof KeyTab / sizeof KeyTab[0]);
const TKeyInfo& KeyInfo(TKey Key);

inline constexpr size_t PlaceNameLimit = 64;

class TSettings {
 public:
  // Reads FileName once; a missing file gives every default.
  explicit TSettings(std::string FileName);
  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;

  const std::string& FileName() const { return FileName_; }
  // True when the file exists but could not be read: it is then never replaced.
  bool Unreadable() const { return Unreadable_; }

  // An integer key: its value, or its default when missing, no integer or out of range (the
  // last with a line in the diagnostic output).
  int32_t Int(TKey Key) const;
  // A text key: its trimmed value, or its default when missing.
  std::string Text(TKey Key) const;
  // True when the file had the key or it was set since.
  bool Has(TKey Key) const { return Values_[Index(Key)].has_value(); }

  // Sets a value in memory and marks the key for writing; listeners hear of a changed value.
  void Set(TKey Key, int32_t Value);
  void Set(TKey Key, const std::string& Value);
  // Writes every key set so far into the file as it is now (keeping all other lines),
  // atomically: 0, or 9999 with the previous file intact (also when it could not be read).
  int Save();

  // The place of section "Location"; not Set when a coordinate is missing, no number or out of
  // range. Its name is at most PlaceNameLimit characters.
  TPlace Place() const;
  // Sets the place's three keys (an unset place as empty values; a name as one line) and
  // saves: 0, or 9999 with the previous file intact.
  int SetPlace(const TPlace& Place);

  // The values in memory, to go back to when a group of changes cannot be saved.
  struct TSnapshot {
    std::optional<std::string> Values[KeyCount];
    bool Written[KeyCount] = {};
  };
  TSnapshot Snapshot() const;
  void Restore(const TSnapshot& Before);

  using TListener = std::function<void(TKey)>;
  // Called after each change of a value, with its key; returns the listener's number, which an
  // owner that goes before the settings hands to RemoveListener.
  int OnChange(TListener Listener);
  // Stops calling the listener of that number (an unknown number is ignored).
  void RemoveListener(int Number);

 private:
  static int Index(TKey Key) { return static_cast<int>(Key); }
  void SetRaw(TKey Key, std::string Value);

  std::string FileName_;
  bool Unreadable_ = false;
  std::optional<std::string> Values_[KeyCount];
  bool Written_[KeyCount] = {};
  std::vector<std::pair<int, TListener>> Listeners_;
  int NextListener_ = 0;
};

}  // namespace AppIni
