#include "geomag/StormEpisode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "geomag/NowFeed.h"
#include "support/TextFile.h"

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

TKp HighestOf(const std::vector<TAlertSlot>& Slots) {
  TKp Max;
  for (const auto& s : Slots) {
    if (s.Kp.Thirds() > Max.Thirds()) Max = s.Kp;
  }
  return Max;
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

std::string EpisodeText(const TEpisodeRecord& Record) {
  if (Record.Level < 0) return "Level=-1\n";
  const auto f = DateTime::DecodeDateTime(Record.Until + 1e-7);
  char Text[64];
  std::snprintf(Text, sizeof Text, "Level=%d\nUntil=%04d-%02d-%02dT%02d:%02d:00Z\n", Record.Level,
                f.Year, f.Month, f.Day, f.Hour, f.Min);
  return Text;
}

TEpisodeRecord ParseEpisode(const std::string& Text) {
  TEpisodeRecord r;
  std::istringstream In(Text);
  std::string Line;
  int Level = -1;
  TDateTime Until = 0;
  bool HaveUntil = false;
  while (std::getline(In, Line)) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (Line.rfind("Level=", 0) == 0) {
      char* End = nullptr;
      const long v = std::strtol(Line.c_str() + 6, &End, 10);
      if (End != Line.c_str() + 6 && *End == '\0' && v >= 0 && v <= 9) Level = static_cast<int>(v);
    } else if (Line.rfind("Until=", 0) == 0) {
      HaveUntil = ParseTimeTag(Line.substr(6), Until);
    }
  }
  if (Level >= 0 && HaveUntil) r = {Level, Until};
  return r;
}

TStormEpisode::TStormEpisode(std::string StateFile) : StateFile_(std::move(StateFile)) {
  std::string Text;
  if (!StateFile_.empty() && TextFile::ReadFileBytes(StateFile_, Text) && Text.size() < 4096)
    Record_ = ParseEpisode(Text);
}

void TStormEpisode::Keep(const TEpisodeRecord& Record) {
  if (Record == Record_) return;
  Record_ = Record;
  // A record that cannot be written costs at most one repeated notification after a restart.
  if (!StateFile_.empty()) TextFile::WriteFileAtomic(StateFile_, EpisodeText(Record_));
}

std::optional<TStormVerdict> TStormEpisode::Check(const TAlertRule& Rule, const TDayTable& Table,
                                                  TDateTime Now) {
  if (Rule.ThresholdKp <= 0) return std::nullopt;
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
  if (Peak == nullptr) {
    Keep({});  // below the threshold: the episode is over
    return std::nullopt;
  }
  TEpisodeRecord r = Record_;
  // An episode whose known slots all passed before the present ended while nobody watched.
  if (r.Level >= 0 && r.Until <= TSlot::Of(Now).Start() + 1e-7) r = {};
  const int Level = Peak->Kp.Whole();
  if (Level <= r.Level) {
    Keep({r.Level, std::max(r.Until, Until)});
    return std::nullopt;
  }
  Keep({Level, std::max(r.Until, Until)});
  TStormVerdict v;
  v.Level = Level;
  v.Peak = *Peak;
  if (Rule.DarkOnly) v.Dark = NightOf(*First)->Dark;
  return v;
}

}  // namespace Geomag
