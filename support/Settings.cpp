#include "support/Settings.h"

#include <cstdio>

#include "support/Debug.h"
#include "support/IniFile.h"

namespace AppIni {

const TKeyInfo& KeyInfo(TKey Key) { return KeyTab[static_cast<int>(Key)]; }

namespace {

// The table is indexed by the key's number.
constexpr bool KeysInOrder() {
  for (int i = 0; i < KeyCount; ++i) {
    if (static_cast<int>(KeyTab[i].Key) != i) return false;
  }
  return true;
}
static_assert(KeysInOrder(), "KeyTab lists the keys in the order of TKey");

}  // namespace

TSettings::TSettings(std::string FileName) : FileName_(std::move(FileName)) {
  try {
    TIniFile Ini;
    if (!Ini.Load(FileName_)) {
      Unreadable_ = true;
      return;
    }
    for (const auto& k : KeyTab) Values_[Index(k.Key)] = Ini.ReadValue(k.Section, k.Name);
  } catch (...) {
    Unreadable_ = true;
  }
}

int32_t TSettings::Int(TKey Key) const {
  const TKeyInfo& k = KeyInfo(Key);
  const auto& Raw = Values_[Index(Key)];
  if (!Raw) return k.DefaultInt;
  const auto v = ParseIniInteger(*Raw);
  if (!v) return k.DefaultInt;
  if (*v < k.Min || *v > k.Max) {
    Debug::DebugWriteln(std::string("Settings: ") + k.Section + "/" + k.Name + "=" + *Raw +
                        " is out of range; using " + std::to_string(k.DefaultInt));
    return k.DefaultInt;
  }
  return *v;
}

std::string TSettings::Text(TKey Key) const {
  const auto& Raw = Values_[Index(Key)];
  return Raw ? *Raw : std::string(KeyInfo(Key).DefaultText);
}

void TSettings::SetRaw(TKey Key, std::string Value) {
  auto& Slot = Values_[Index(Key)];
  const bool Changed = !Slot || *Slot != Value;
  Slot = std::move(Value);
  Written_[Index(Key)] = true;
  if (Changed) {
    // A copy: a listener may add or remove listeners while it is called.
    const auto Listeners = Listeners_;
    for (const auto& l : Listeners) l.second(Key);
  }
}

int TSettings::OnChange(TListener Listener) {
  Listeners_.emplace_back(NextListener_, std::move(Listener));
  return NextListener_++;
}

void TSettings::RemoveListener(int Number) {
  std::erase_if(Listeners_, [Number](const auto& l) { return l.first == Number; });
}

void TSettings::Set(TKey Key, int32_t Value) { SetRaw(Key, std::to_string(Value)); }

void TSettings::Set(TKey Key, const std::string& Value) {
  // A value is one line of text: a line break in it must not start a key of its own.
  std::string Line = Value;
  for (char& c : Line) {
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  }
  SetRaw(Key, Line);
}

int TSettings::Save() {
  try {
    if (Unreadable_) return 9999;  // never replace a file we could not read
    TIniFile Ini;
    // The file as it is now, so that lines written by someone else since are kept too.
    if (!Ini.Load(FileName_)) return 9999;
    for (const auto& k : KeyTab) {
      if (Written_[Index(k.Key)]) Ini.WriteString(k.Section, k.Name, *Values_[Index(k.Key)]);
    }
    return Ini.Save(FileName_) ? 0 : 9999;
  } catch (...) {
    return 9999;
  }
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

TSettings::TSnapshot TSettings::Snapshot() const {
  TSnapshot s;
  for (int i = 0; i < KeyCount; ++i) {
    s.Values[i] = Values_[i];
    s.Written[i] = Written_[i];
  }
  return s;
}

void TSettings::Restore(const TSnapshot& Before) {
  for (int i = 0; i < KeyCount; ++i) {
    Values_[i] = Before.Values[i];
    Written_[i] = Before.Written[i];
  }
}

TPlace TSettings::Place() const {
  TPlace Place;
  ParsePlace(Text(TKey::Latitude), Text(TKey::Longitude), Place);
  Place.Name = FirstCharacters(Text(TKey::PlaceName), PlaceNameLimit);
  return Place;
}

int TSettings::SetPlace(const TPlace& Place) {
  auto Degrees = [](double v) {
    char Buf[32];
    std::snprintf(Buf, sizeof Buf, "%.4f", v);
    return std::string(Buf);
  };
  // A place that cannot be saved is not taken: the model keeps the previous one.
  const TSnapshot Before = Snapshot();
  Set(TKey::Latitude, Place.Set ? Degrees(Place.Latitude) : std::string());
  Set(TKey::Longitude, Place.Set ? Degrees(Place.Longitude) : std::string());
  Set(TKey::PlaceName, FirstCharacters(Place.Name, PlaceNameLimit));
  if (Save() == 0) return 0;
  Restore(Before);
  return 9999;
}

}  // namespace AppIni
