// The stored real-time products read together: the present solar wind, the running estimate,
// and the estimates put into the day table.
#include <algorithm>
#include <cmath>

#include "geomag/space/NowFeed.h"
#include "support/TextFile.h"

namespace Geomag {

TDateTime TSolarWind::Time() const {
  if (HasField && HasSpeed) return std::min(FieldTime, SpeedTime);
  return HasField ? FieldTime : SpeedTime;
}

namespace {

// The start of the three-hour slot that contains t, in whole minutes so that a slot's own start
// is never taken for the slot before it.
TDateTime SlotStart(TDateTime t) {
  const double Minutes = std::floor(t * 1440 + 1e-6);
  return std::floor(Minutes / 180) * 180 / 1440;
}

// The latest instant a sample may have and still count as not after Now: five minutes of clock
// difference, and half a second for rounding.
TDateTime Latest(TDateTime Now) { return Now + 5.0 / 1440 + 0.5 / 86400; }

}  // namespace

TFeedRead ReadFeedAt(TFeedKind Kind, const std::string& Bytes, TDateTime Now) {
  TFeedRead r = ReadFeed(Kind, Bytes);
  if (!r.Why.Ok()) return r;
  const TDateTime Last = Latest(Now);
  const bool Ahead = r.Kp.empty() ? r.Wind.front().Time > Last : r.Kp.front().Time > Last;
  if (Ahead) {
    r = TFeedRead{};
    r.Why = {TReasonCode::DatedAhead};
    r.Reason = ReasonText(r.Why);
  }
  return r;
}

bool WindAt(const std::vector<TWindSample>& Rows, TDateTime Now, TWindSample& Out) {
  const TDateTime Last = Latest(Now);
  for (auto it = Rows.rbegin(); it != Rows.rend(); ++it) {
    if (it->Time <= Last) {
      Out = *it;
      return true;
    }
  }
  return false;
}

bool TNowRead::Estimate(TDateTime Now, TKpSample& Out) const {
  const TDateTime Start = SlotStart(Now);
  const TDateTime Last = Latest(Now);
  bool Found = false;
  for (const auto& s : Minutes) {
    if (SlotStart(s.Time) != Start || s.Time > Last) continue;
    if (!Found || s.Time > Out.Time || (s.Time == Out.Time && s.Thirds > Out.Thirds)) Out = s;
    Found = true;
  }
  return Found;
}

void TNowRead::ApplyTo(TDayTable& Table, TDateTime Now) const {
  const TDateTime Present = SlotStart(Now);
  // The days the documents cover, taken before any estimate adds one, and the last week.
  const bool Any = Table.UTCDateCount > 0;
  const TDateTime First = Any ? Table.UTCDateTab[0].UTCDate : 0;
  const TDateTime End = Any ? Table.UTCDateTab[Table.UTCDateCount - 1].UTCDate + 1 : 0;
  const TDateTime Recent = DateTime::Trunc(Now) - FeedSlotDays;
  for (const auto& s : Slots) {
    const TDateTime Start = SlotStart(s.Time);
    const bool Covered = Any && Start >= First - 1e-6 && Start < End - 1e-6;
    if (!Covered && Start < Recent - 1e-6) continue;
    if (Start + 0.125 <= Present + 1e-6) Table.SetEstimate(Start, s.Kp, s.Thirds);
  }
  TKpSample e;
  if (Estimate(Now, e)) Table.SetEstimate(Present, e.Kp, e.Thirds);
}

TNowRead LoadFeeds(const std::string& DataDir, TDateTime Now) {
  TNowRead r;
  for (TFeedKind Kind : FeedKinds) {
    const int k = static_cast<int>(Kind);
    std::string Bytes;
    const auto Got =
        TextFile::ReadFileBytes(DataDir + FeedFileNames[k], Bytes, StoredFeedCap(Kind));
    r.Stored[k] = Got != TextFile::TReadResult::Unreadable;
    if (!r.Stored[k]) continue;
    TFeedRead f;
    if (Got == TextFile::TReadResult::TooLarge) {
      f.Why = {TReasonCode::StoredFileTooLarge};
      f.Reason = ReasonText(f.Why);
    } else {
      f = ReadFeed(Kind, Bytes);
    }
    r.Reason[k] = f.Reason;
    r.Why[k] = f.Why;
    if (!f.Reason.empty()) continue;
    TWindSample w;
    switch (Kind) {
      case TFeedKind::KpMinute:
        r.Minutes = std::move(f.Kp);
        break;
      case TFeedKind::KpSlots:
        r.Slots = std::move(f.Kp);
        break;
      case TFeedKind::WindField:
        r.Wind.HasField = WindAt(f.Wind, Now, w);
        r.Wind.FieldTime = w.Time;
        r.Wind.Bz = w.Bz;
        r.Wind.Bt = w.Bt;
        break;
      case TFeedKind::WindSpeed:
        r.Wind.HasSpeed = WindAt(f.Wind, Now, w);
        r.Wind.SpeedTime = w.Time;
        r.Wind.Speed = w.Speed;
        break;
    }
  }
  return r;
}

long SampleAgeMinutes(TDateTime Time, TDateTime Now) {
  // Half a second's grace, so that a sample read in its own minute is 0 minutes old.
  return std::max(0L, static_cast<long>(std::floor((Now - Time) * 1440 + 0.5 / 60)));
}

}  // namespace Geomag
