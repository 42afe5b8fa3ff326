#include "geomag/space/StormEpisode.h"

#include <algorithm>
#include <cmath>

#include "geomag/sky/Aurora.h"

namespace Geomag {

std::vector<TAlertSlot> AlertSlots(const TDayTable& Table, TDateTime Now, int AheadHours) {
  std::vector<TAlertSlot> Slots;
  const TSlot Present = TSlot::Of(Now);
  // From the present slot, in three-hour steps, while a slot starts before the end of the look
  // ahead; the table holds at most 64 days.
  for (int i = 0; i <= 8 * UTCDateTabSize; ++i) {
    const TSlot s = Present.Next(i);
    if (i > 0 && s.Start() >= Now + AheadHours / 24.0) break;
    const TKp Kp = KpAt(Table, TView::Detailed, s.Middle());
    if (Kp.Has()) Slots.push_back({s, Kp, i == 0});
  }
  return Slots;
}

std::optional<TAlertSlot> ComingPeak(const TDayTable& Table, TDateTime Now, int AheadHours) {
  std::optional<TAlertSlot> Peak;
  for (const auto& s : AlertSlots(Table, Now, AheadHours)) {
    if (!s.Present && (!Peak || s.Kp.Thirds() > Peak->Kp.Thirds())) Peak = s;
  }
  return Peak;
}

TAlertRule TAlertRule::From(int AlertKp, int PlaceThirds, int AheadHours, bool DarkOnly,
                            double Latitude, double Longitude) {
  TAlertRule r;
  // Without a threshold of its own the alert watches for aurora over the place: the whole Kp
  // that reaches its edge (at least 1, so that a polar place is not told of every Kp 0).
  r.ForPlace = AlertKp < 0 && PlaceThirds >= 0;
  r.ThresholdKp = AlertKp >= 0 ? AlertKp : r.ForPlace ? std::max(1, (PlaceThirds + 2) / 3) : 5;
  r.AheadHours = std::clamp(AheadHours, 0, 24 * 30);
  r.DarkOnly = r.ForPlace && DarkOnly;
  r.Latitude = Latitude;
  r.Longitude = Longitude;
  return r;
}

TAlertRule TAlertRule::FromSettings(const AppIni::TSettings& Settings,
                                    const AppIni::TPlace& Place) {
  using AppIni::TKey;
  const int PlaceThirds = Place.Set ? OverheadKpThirds(Place.Latitude, Place.Longitude) : -1;
  TAlertRule r = From(Settings.Int(TKey::AlertKp), PlaceThirds, Settings.Int(TKey::AlertAheadHours),
                      Settings.Int(TKey::AlertDarkOnly) != 0, Place.Latitude, Place.Longitude);
  r.Kinds = {Settings.Int(TKey::AlertStorm) != 0, Settings.Int(TKey::AlertWatches) != 0,
             Settings.Int(TKey::AlertWarnings) != 0, Settings.Int(TKey::AlertAlerts) != 0};
  return r;
}

std::optional<TStormVerdict> StormVerdictOf(const TAlertRule& Rule, const TDayTable& Table,
                                            TDateTime Now) {
  if (Rule.ThresholdKp <= 0 || !Rule.Kinds.Storm) return std::nullopt;
  std::vector<TAlertSlot> Slots = AlertSlots(Table, Now, Rule.AheadHours);
  std::vector<TNight> Nights;
  auto NightOf = [&Nights](const TAlertSlot& s) -> const TNight* {
    for (const auto& n : Nights) {
      if (n.Dark.Any() && s.Slot.Start() < n.Dark.To && s.Slot.End() > n.Dark.From) return &n;
    }
    return nullptr;
  };
  if (Rule.DarkOnly) {
    // Aurora over the place wants darkness: only the slots in its dark hours count.
    Nights = NextNights(Rule.Latitude, Rule.Longitude, Now, Rule.AheadHours / 24 + 2);
    std::erase_if(Slots, [&NightOf](const TAlertSlot& s) { return NightOf(s) == nullptr; });
  }
  // The highest whole Kp that reaches the threshold, its first slot, and the end of the last
  // slot at the threshold.
  const TAlertSlot* Peak = nullptr;
  const TAlertSlot* First = nullptr;
  TDateTime Until = 0;
  for (const auto& s : Slots) {
    if (s.Kp.Whole() < Rule.ThresholdKp) continue;
    if (First == nullptr) First = &s;
    if (Peak == nullptr || s.Kp.Whole() > Peak->Kp.Whole()) Peak = &s;
    Until = std::max(Until, s.Slot.End());
  }
  if (Peak == nullptr) return std::nullopt;
  TStormVerdict v;
  v.Level = Peak->Kp.Whole();
  v.Peak = *Peak;
  v.Until = Until;
  if (Rule.DarkOnly) v.Dark = NightOf(*First)->Dark;
  return v;
}

}  // namespace Geomag
