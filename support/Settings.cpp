#include "support/Settings.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>

#include "support/Debug.h"
#include "support/IniFile.h"

namespace AppIni {

namespace {

// The table is indexed by the key's number.
constexpr bool KeysInOrder() {
  for (int i = 0; i < KeyCount; ++i) {
    if (static_cast<int>(KeyTab[i].Key) != i) return false;
  }
  return true;
}
static_assert(KeysInOrder(), "KeyTab lists the keys in the order of TKey");

// Every choice's default is one of its names, so that Choice always gives a name.
constexpr bool ChoicesKnowTheirDefaults() {
  for (const auto& k : KeyTab) {
    if (k.Kind != TKind::Choice || k.Names.empty()) continue;
    bool Found = false;
    for (const char* n : k.Names) Found = Found || std::string_view(n) == k.DefaultText;
    if (!Found) return false;
  }
  return true;
}
static_assert(ChoicesKnowTheirDefaults(), "a choice's default is one of its names");

// Each typed choice has one value per name.
static_assert(std::size(ThemeNames) == static_cast<size_t>(TThemeChoice::Red) + 1);
static_assert(std::size(PaletteNames) == static_cast<size_t>(TPaletteChoice::Safe) + 1);
static_assert(std::size(LanguageNames) == static_cast<size_t>(TLanguageChoice::Finnish) + 1);

std::string_view Trimmed(std::string_view s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return r;
}

// A value is one line of text: a line break in it must not start a key of its own.
std::string OneLine(std::string Value) {
  for (char& c : Value) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  return Value;
}

// The language of a locale name ("de_DE.UTF-8@euro", "nb-NO", "no"), lowercase.
std::string LanguageOf(std::string Name) {
  Name = Name.substr(0, Name.find_first_of(".@"));
  Name = Name.substr(0, Name.find_first_of("_-"));
  // Norwegian without a written standard, and Nynorsk readers, get Bokmål.
  if (Name == "no" || Name == "nn") return "nb";
  return Name.empty() ? "system" : Name;
}

// Degrees with four decimals and a point, whatever the C library's locale says.
std::string Degrees(double Value) {
  char Buf[330];  // the longest: a sign, 309 digits and ".dddd"
  const auto [End, Error] =
      std::to_chars(Buf, Buf + sizeof Buf, Value, std::chars_format::fixed, 4);
  return Error == std::errc() ? std::string(Buf, End) : std::string();
}

}  // namespace

int MatchChoice(TKey Key, std::string_view Text) {
  const TKeyInfo& k = KeyInfo(Key);
  if (k.Kind != TKind::Choice) return -1;
  std::string Name = Lower(Trimmed(Text));
  if (k.Form == TChoiceForm::Locale) Name = LanguageOf(Name);
  for (size_t i = 0; i < k.Names.size(); ++i) {
    if (Name == k.Names[i]) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> ChoiceNames(TKey Key) {
  const TKeyInfo& k = KeyInfo(Key);
  if (k.Kind != TKind::Choice) return {};
  return std::vector<std::string>(k.Names.begin(), k.Names.end());
}

int32_t EffectiveMinutes(TKey Key, int32_t Value) {
  const TKeyInfo& k = KeyInfo(Key);
  if (k.Kind != TKind::Minutes) return Value;
  if (Value <= 0) return 0;
  return Value < k.Floor ? k.Floor : Value;
}

TSettings::TSettings(std::string FileName) : FileName_(std::move(FileName)) {
  try {
    TIniFile Ini;
    if (!Ini.Load(FileName_)) {
      Unreadable_ = true;
      return;
    }
    for (const auto& k : KeyTab) {
      Values_[Index(k.Key)] = Ini.ReadValue(k.Section, k.Name);
      Saved_[Index(k.Key)] = Values_[Index(k.Key)];
    }
  } catch (...) {
    Unreadable_ = true;
  }
}

int32_t TSettings::Int(TKey Key) const {
  const TKeyInfo& k = KeyInfo(Key);
  if (k.Kind != TKind::Integer && k.Kind != TKind::Minutes) return 0;
  const auto& Raw = Values_[Index(Key)];
  if (!Raw) return k.DefaultInt;
  const auto v = ParseIniInteger(*Raw);
  // The smallest integer is what older versions wrote for "no value".
  if (!v || *v == INT32_MIN) return k.DefaultInt;
  if (*v < k.Min || *v > k.Max) {
    Debug::DebugWriteln(std::string("Settings: ") + k.Section + "/" + k.Name + "=" + *Raw +
                        " is out of range; using " + std::to_string(k.DefaultInt));
    return k.DefaultInt;
  }
  return *v;
}

int32_t TSettings::Minutes(TKey Key) const {
  return KeyInfo(Key).Kind == TKind::Minutes ? EffectiveMinutes(Key, Int(Key)) : 0;
}

int TSettings::ChoiceIndex(TKey Key) const {
  const TKeyInfo& k = KeyInfo(Key);
  if (k.Kind != TKind::Choice) return -1;
  const auto& Raw = Values_[Index(Key)];
  const int i = Raw ? MatchChoice(Key, *Raw) : -1;
  return i >= 0 ? i : MatchChoice(Key, k.DefaultText);  // the default is always one of the names
}

std::string TSettings::Text(TKey Key) const {
  const TKeyInfo& k = KeyInfo(Key);
  const auto& Raw = Values_[Index(Key)];
  if (!Raw) return k.DefaultText;
  if (k.Kind == TKind::Host) {
    for (char c : *Raw) {
      if (static_cast<unsigned char>(c) <= 32) {
        Debug::DebugWriteln(std::string("Settings: ") + k.Section + "/" + k.Name + "=" + *Raw +
                            " is no host name; using " + k.DefaultText);
        return k.DefaultText;
      }
    }
  }
  return *Raw;
}

void TSettings::SetRaw(TKey Key, std::string Value) {
  Values_[Index(Key)] = std::move(Value);
  Written_[Index(Key)] = true;
}

int TSettings::OnChange(TListener Listener) {
  Listeners_.emplace_back(NextListener_, std::move(Listener));
  return NextListener_++;
}

void TSettings::RemoveListener(int Number) {
  std::erase_if(Listeners_, [Number](const auto& l) { return l.first == Number; });
}

void TSettings::Set(TKey Key, int32_t Value) { SetRaw(Key, std::to_string(Value)); }

void TSettings::Set(TKey Key, const std::string& Value) { SetRaw(Key, OneLine(Value)); }

bool TSettings::Write() const {
  try {
    if (Unreadable_) return false;  // never replace a file we could not read
    TIniFile Ini;
    // The file as it is now, so that lines written by someone else since are kept too.
    if (!Ini.Load(FileName_)) return false;
    for (const auto& k : KeyTab) {
      if (Written_[Index(k.Key)]) Ini.WriteString(k.Section, k.Name, *Values_[Index(k.Key)]);
    }
    return Ini.Save(FileName_);
  } catch (...) {
    return false;
  }
}

int TSettings::Save() {
  if (!Write()) {
    // What is not on disk is not in force: the values go back to the saved ones, and the
    // listeners, who never heard of the new ones, keep what they have.
    for (int i = 0; i < KeyCount; ++i) {
      Values_[i] = Saved_[i];
      Written_[i] = SavedWritten_[i];
    }
    return 9999;
  }
  std::vector<TKey> Changed;
  for (int i = 0; i < KeyCount; ++i) {
    if (Values_[i] != Saved_[i]) Changed.push_back(static_cast<TKey>(i));
    Saved_[i] = Values_[i];
    SavedWritten_[i] = Written_[i];
  }
  // Told only now, each key once, with every value of the save in force: a listener that reads
  // another key of the same change (a place's other coordinate) finds it saved too. A listener
  // may add or remove listeners while it is called: one removed meanwhile is not called again.
  for (TKey Key : Changed) {
    const auto Listeners = Listeners_;
    for (const auto& [Number, Listener] : Listeners) {
      if (std::ranges::any_of(Listeners_, [Number](const auto& l) { return l.first == Number; }))
        Listener(Key);
    }
  }
  return 0;
}

namespace {

// Text cut after Limit characters (UTF-8 sequences kept whole).
std::string FirstCharacters(const std::string& Text, size_t Limit) {
  size_t Count = 0;
  for (size_t i = 0; i < Text.size(); ++i) {
    if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80 && Count++ == Limit)
      return Text.substr(0, i);
  }
  return Text;
}

}  // namespace

TPlace TSettings::Place() const {
  TPlace Place;
  ParsePlace(Text(TKey::Latitude), Text(TKey::Longitude), Place);
  Place.Name = FirstCharacters(Text(TKey::PlaceName), PlaceNameLimit);
  return Place;
}

int TSettings::SetPlace(const TPlace& Place) {
  // A key whose text already stands for the new value keeps its text: "55.95" is not
  // rewritten as "55.9500".
  auto SameCoordinate = [this](TKey Key, const std::string& New) {
    const auto& Raw = Values_[Index(Key)];
    if (!Raw) return false;
    if (New.empty()) return Trimmed(*Raw).empty();
    double Old = 0;
    return ReadDegrees(*Raw, Old) && Degrees(Old) == New;
  };
  const std::string Lat = Place.Set ? Degrees(Place.Latitude) : std::string();
  const std::string Lon = Place.Set ? Degrees(Place.Longitude) : std::string();
  const std::string Name = OneLine(FirstCharacters(Place.Name, PlaceNameLimit));
  // A place that cannot be saved is not taken (Save takes it back): the model keeps the previous
  // one.
  if (!SameCoordinate(TKey::Latitude, Lat)) Set(TKey::Latitude, Lat);
  if (!SameCoordinate(TKey::Longitude, Lon)) Set(TKey::Longitude, Lon);
  const auto& OldName = Values_[Index(TKey::PlaceName)];
  if (!OldName || *OldName != Trimmed(Name)) Set(TKey::PlaceName, Name);
  return Save();
}

}  // namespace AppIni
