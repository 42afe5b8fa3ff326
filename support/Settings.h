// The settings model: every section and key of the settings file with its default, in one
// table; the file is read once, and written atomically with every line it does not know kept.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  AlertStorm,
  AlertWatches,
  AlertWarnings,
  AlertAlerts,
  AlertNightPopups,
  AlertLookNow,
  AlertLookNowLevel,
  AlertFlares,
  AlertRadiation,
  Latitude,
  Longitude,
  PlaceName,
  WeatherClouds,
  WeatherHost,
  GfzHost,
};

// What a key holds, and so how its text is read.
enum class TKind {
  Integer,  // a whole number within Min..Max
  Minutes,  // a period in whole minutes: 0 never, 1 to Floor - 1 count as Floor
  Choice,   // one of a few names, matched trimmed and without regard to ASCII case
  Host,     // a server's name (with a scheme or a port), without blanks
  Text,     // any one line
};

// How a choice's text is read before it is looked up among its names.
enum class TChoiceForm {
  Name,    // the name itself
  Locale,  // a language code or a locale name ("de_DE.UTF-8", "nb-NO"): its language; "no" and
           // "nn" read as "nb"; the empty text as "system"
};

struct TKeyInfo {
  TKey Key;
  const char* Section;
  const char* Name;
  TKind Kind;
  // Integer, Minutes: the value of a missing, malformed or out-of-range key, and the range a
  // stored value must lie in.
  int32_t DefaultInt = 0;
  int32_t Min = INT32_MIN, Max = INT32_MAX;
  // Minutes: the least period other than never.
  int32_t Floor = 0;
  // The other kinds: the value of a missing key (a choice's: also of an unknown one).
  const char* DefaultText = "";
  // Choice: the canonical names, lowercase, in the order a list shows them; how a text is read.
  std::span<const char* const> Names = {};
  TChoiceForm Form = TChoiceForm::Name;
};

// The rows of the table by kind.
constexpr TKeyInfo IntegerKey(TKey Key, const char* Section, const char* Name, int32_t Default,
                              int32_t Min = INT32_MIN, int32_t Max = INT32_MAX) {
  return {.Key = Key,
          .Section = Section,
          .Name = Name,
          .Kind = TKind::Integer,
          .DefaultInt = Default,
          .Min = Min,
          .Max = Max};
}
constexpr TKeyInfo MinutesKey(TKey Key, const char* Section, const char* Name, int32_t Default,
                              int32_t Floor) {
  return {.Key = Key,
          .Section = Section,
          .Name = Name,
          .Kind = TKind::Minutes,
          .DefaultInt = Default,
          .Min = 0,
          .Floor = Floor};
}
constexpr TKeyInfo ChoiceKey(TKey Key, const char* Section, const char* Name, const char* Default,
                             std::span<const char* const> Names,
                             TChoiceForm Form = TChoiceForm::Name) {
  return {.Key = Key,
          .Section = Section,
          .Name = Name,
          .Kind = TKind::Choice,
          .DefaultText = Default,
          .Names = Names,
          .Form = Form};
}
constexpr TKeyInfo HostKey(TKey Key, const char* Section, const char* Name, const char* Default) {
  return {
      .Key = Key, .Section = Section, .Name = Name, .Kind = TKind::Host, .DefaultText = Default};
}
constexpr TKeyInfo TextKey(TKey Key, const char* Section, const char* Name, const char* Default) {
  return {
      .Key = Key, .Section = Section, .Name = Name, .Kind = TKind::Text, .DefaultText = Default};
}

// The named choices as the program reads them, each with its names in the file in the same
// order: the n-th name is the n-th value.
enum class TThemeChoice { System, Light, Night, Red };
inline constexpr const char* ThemeNames[] = {"system", "light", "night", "red"};
// The class colours: standard, or colour-blind safe.
enum class TPaletteChoice { Standard, Safe };
inline constexpr const char* PaletteNames[] = {"standard", "safe"};
// The system's language; else a language by its code, English first, then the translations.
enum class TLanguageChoice { System, English, German, French, NorwegianBokmal, Swedish, Finnish };
inline constexpr const char* LanguageNames[] = {"system", "en", "de", "fr", "nb", "sv", "fi"};

// The coupling's level from which "look now" tells, as Geomag::TCouplingLevel from moderate.
enum class TLookNowLevelChoice { Moderate, High, VeryHigh };
inline constexpr const char* LookNowLevelNames[] = {"moderate", "high", "very-high"};

// The table, in the order in which keys are written to a new file.
inline constexpr TKeyInfo KeyTab[] = {
    IntegerKey(TKey::MainUILeft, "MainUI", "Left", -1),
    IntegerKey(TKey::MainUITop, "MainUI", "Top", -1),
    IntegerKey(TKey::HelpUILeft, "HelpUI", "Left", -1),
    IntegerKey(TKey::HelpUITop, "HelpUI", "Top", -1),
    IntegerKey(TKey::MainUIWidth, "MainUI", "Width", -1),
    IntegerKey(TKey::MainUIHeight, "MainUI", "Height", -1),
    IntegerKey(TKey::MainUIMaximized, "MainUI", "Maximized", 0, 0, 1),
    HostKey(TKey::HttpHost, "Network", "HttpHost", "https://services.swpc.noaa.gov"),
    HostKey(TKey::FtpHost, "Network", "FtpHost", "ftp.swpc.noaa.gov"),
    TextKey(TKey::FtpPassword, "Network", "FtpPassword", "guest"),
    // SWPC's servers are not asked more often than every 15 minutes.
    MinutesKey(TKey::RefreshMinutes, "Network", "RefreshMinutes", 60, 15),
    // The real-time products change every minute, but are not worth more than every 5.
    MinutesKey(TKey::NowMinutes, "Network", "NowMinutes", 10, 5),
    ChoiceKey(TKey::Theme, "Display", "Theme", "system", ThemeNames),
    ChoiceKey(TKey::Palette, "Display", "Palette", "standard", PaletteNames),
    ChoiceKey(TKey::Language, "Display", "Language", "system", LanguageNames, TChoiceForm::Locale),
    IntegerKey(TKey::AlertTray, "Alert", "Tray", 1),
    // -1: the place decides (or 5 without a place); 0 never.
    IntegerKey(TKey::AlertKp, "Alert", "Kp", -1, -1, 9),
    IntegerKey(TKey::AlertAheadHours, "Alert", "AheadHours", 24),
    // 1: an alert for the place only when the needed Kp falls in its dark hours.
    IntegerKey(TKey::AlertDarkOnly, "Alert", "DarkOnly", 1, 0, 1),
    // The kinds that take part in the notification: the Kp forecast and the present Kp, and
    // SWPC's watches, warnings and alerts.
    IntegerKey(TKey::AlertStorm, "Alert", "Storm", 1, 0, 1),
    IntegerKey(TKey::AlertWatches, "Alert", "Watches", 1, 0, 1),
    IntegerKey(TKey::AlertWarnings, "Alert", "Warnings", 1, 0, 1),
    IntegerKey(TKey::AlertAlerts, "Alert", "Alerts", 1, 0, 1),
    // 1: notifications pop up with the night and red themes too; 0, the default, keeps them in
    // the tray, so that a popup never breaks the eyes' adaptation to the dark.
    IntegerKey(TKey::AlertNightPopups, "Alert", "NightPopups", 0, 0, 1),
    // 1, the default: "look now" when the solar wind's coupling stays at or above LookNowLevel
    // for a quarter of an hour in the place's dark hours.
    IntegerKey(TKey::AlertLookNow, "Alert", "LookNow", 1, 0, 1),
    ChoiceKey(TKey::AlertLookNowLevel, "Alert", "LookNowLevel", "high", LookNowLevelNames),
    // 1: an X-ray flare of class M5 or above (R2), and an S1 or higher radiation storm, notify
    // once each; both off by default.
    IntegerKey(TKey::AlertFlares, "Alert", "Flares", 0, 0, 1),
    IntegerKey(TKey::AlertRadiation, "Alert", "RadiationStorms", 0, 0, 1),
    TextKey(TKey::Latitude, "Location", "Latitude", ""),
    TextKey(TKey::Longitude, "Location", "Longitude", ""),
    TextKey(TKey::PlaceName, "Location", "Name", ""),
    // 1: the cloud forecast for the place is asked of the weather host (MET Norway's
    // Locationforecast); 0, the default, sends nothing there.
    IntegerKey(TKey::WeatherClouds, "Weather", "Clouds", 0, 0, 1),
    HostKey(TKey::WeatherHost, "Weather", "Host", "https://api.met.no"),
    // GFZ Potsdam's web service for the official Kp and Hp30 (its old host redirects here).
    HostKey(TKey::GfzHost, "GFZ", "Host", "https://kp.gfz.de"),
};
inline constexpr int KeyCount = static_cast<int>(sizeof KeyTab / sizeof KeyTab[0]);
// The row of Key.
constexpr const TKeyInfo& KeyInfo(TKey Key) { return KeyTab[static_cast<int>(Key)]; }

// The key of each typed choice.
template <typename TChoice>
struct TChoiceKey;
template <>
struct TChoiceKey<TThemeChoice> {
  static constexpr TKey Key = TKey::Theme;
};
template <>
struct TChoiceKey<TPaletteChoice> {
  static constexpr TKey Key = TKey::Palette;
};
template <>
struct TChoiceKey<TLanguageChoice> {
  static constexpr TKey Key = TKey::Language;
};
template <>
struct TChoiceKey<TLookNowLevelChoice> {
  static constexpr TKey Key = TKey::AlertLookNowLevel;
};
template <typename TChoice>
concept NamedChoice = requires {
  TChoiceKey<TChoice>::Key;
};

// The position among Key's names of the one that Text names (trimmed, without regard to ASCII
// case, read in the key's form); -1 when it names none of them or Key is no choice.
int MatchChoice(TKey Key, std::string_view Text);
// The canonical names of Key's choices in the order a list shows them; empty when Key is no
// choice.
std::vector<std::string> ChoiceNames(TKey Key);
// The choice that Text names, read as the settings file's value is (a language also from a
// locale name such as "de_DE.UTF-8"); none when it names none.
template <NamedChoice TChoice>
std::optional<TChoice> ChoiceNamed(std::string_view Text) {
  const int i = MatchChoice(TChoiceKey<TChoice>::Key, Text);
  if (i < 0) return std::nullopt;
  return static_cast<TChoice>(i);
}
// The name of a choice as the settings file holds it ("night", "safe", "de").
template <NamedChoice TChoice>
constexpr const char* ChoiceName(TChoice Value) {
  return KeyInfo(TChoiceKey<TChoice>::Key).Names[static_cast<size_t>(Value)];
}
// The period that Value minutes of a minutes key stand for: 0 (never) for 0 or less, Floor for
// 1 to Floor - 1, else Value. Value itself for a key of another kind.
int32_t EffectiveMinutes(TKey Key, int32_t Value);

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

  // An integer or minutes key: its value (decimal, or hexadecimal after "0x" or "$"), or its
  // default when missing, no integer, -2147483648 (which stands for a missing value) or out of
  // range (the last with a line in the diagnostic output). 0 for a key of another kind.
  int32_t Int(TKey Key) const;
  // A minutes key: the period its value stands for (EffectiveMinutes of Int); 0 for a key of
  // another kind.
  int32_t Minutes(TKey Key) const;
  // A choice key: the position among its names of the one its value names, or the default's
  // when missing or unknown (an unknown language is the system's, as a missing one); -1 for a
  // key of another kind.
  int ChoiceIndex(TKey Key) const;
  // A named choice, read as ChoiceIndex reads its key: Choice<TThemeChoice>().
  template <NamedChoice TChoice>
  TChoice Choice() const {
    return static_cast<TChoice>(ChoiceIndex(TChoiceKey<TChoice>::Key));
  }
  // Any key: its trimmed value, or its default when missing; a host with a blank or a control
  // character in it gives its default (with a line in the diagnostic output).
  std::string Text(TKey Key) const;
  // True when the file had the key or it was set since.
  bool Has(TKey Key) const { return Values_[Index(Key)].has_value(); }

  // Sets a value in memory (the reads give it at once) and marks the key for the next Save;
  // nobody hears of it before that Save has written it.
  void Set(TKey Key, int32_t Value);
  void Set(TKey Key, const std::string& Value);
  template <NamedChoice TChoice>
  void Set(TChoice Value) {
    Set(TChoiceKey<TChoice>::Key, std::string(ChoiceName(Value)));
  }
  // Writes every key set so far into the file as it is now (keeping all other lines),
  // atomically. 0: written, and then the listeners hear of each key whose value changed since
  // the last save. 9999: the previous file intact (also when it could not be read), the values
  // set since the last save taken back, and nobody told.
  int Save();

  // The place of section "Location"; not Set when a coordinate is missing, no number or out of
  // range. Its name is at most PlaceNameLimit characters.
  TPlace Place() const;
  // Sets the place's three keys (an unset place as empty values; a name as one line) and
  // saves, as Save: 0, or 9999 with the previous file and the previous place.
  int SetPlace(const TPlace& Place);

  using TListener = std::function<void(TKey)>;
  // Called once a changed value has been saved, with its key, one call per key; returns the
  // listener's number, which an owner that goes before the settings hands to RemoveListener.
  int OnChange(TListener Listener);
  // Stops calling the listener of that number (an unknown number is ignored).
  void RemoveListener(int Number);

 private:
  static int Index(TKey Key) { return static_cast<int>(Key); }
  void SetRaw(TKey Key, std::string Value);
  // Writes the keys set into the file as it is now: false with the previous file intact.
  bool Write() const;

  std::string FileName_;
  bool Unreadable_ = false;
  // The values as set, and those in force: read or saved last, the values listeners know.
  std::optional<std::string> Values_[KeyCount];
  bool Written_[KeyCount] = {};
  std::optional<std::string> Saved_[KeyCount];
  bool SavedWritten_[KeyCount] = {};
  std::vector<std::pair<int, TListener>> Listeners_;
  int NextListener_ = 0;
};

}  // namespace AppIni
