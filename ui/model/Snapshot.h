// The snapshot: everything one display cycle shows, as one value. The instant is read from the
// clock once per cycle, so every part that is given the snapshot agrees about "now".
#pragma once

#include <memory>
#include <vector>

#include "geomag/kp/Kp.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/CloudForecast.h"
#include "geomag/space/DocumentSet.h"
#include "geomag/space/Reports.h"
#include "geomag/space/SpaceEvents.h"
#include "support/AppIni.h"
#include "support/Clock.h"

namespace Main {

struct TSnapshot {
  TDateTime Now = 0;       // UTC, the instant of this cycle
  double LocalOffset = 0;  // local time minus UTC at that instant, in days
  // The zone's rules, for the offset at other instants (nights across a daylight-saving
  // change); the snapshot's own offset everywhere without them.
  const TClock* Zone = nullptr;
  // The stored documents (each one's result, reason and issue time), the real-time products,
  // and the day table with their estimates put in as at Now.
  Geomag::TDocumentsRead Read;
  AppIni::TPlace Place;  // the user's place (not Set without one)
  // The last downloads' reports, once there has been one.
  bool HaveReport = false;
  Geomag::TRetrievalReport Report;
  bool HaveNowReport = false;
  Geomag::TNowReport NowReport;
  int Cycle = 0;  // counts the snapshots a model has made
  // The weather host's cloud forecast stored for the place (Stored false without a place, with
  // the clouds off, or with a copy for another place), and the last cloud download's report.
  Geomag::TStoredClouds Clouds;
  bool HaveCloudsReport = false;
  Geomag::TDocReport CloudsReport;
  // SWPC's watches, warnings and alerts as they stand at Now (from Read.Messages), newest issue
  // first: worked out once per cycle, so that every view agrees.
  std::vector<Geomag::TSpaceEvent> Events;
  // The next hour at Now (the wind that reaches Earth next, its coupling, the hemispheric power)
  // and the trend by arrival from six hours before Now, worked out once per cycle.
  Geomag::TNextHour NextHour;
  std::vector<Geomag::TTrendPoint> Trend;

  const Geomag::TDayTable& Table() const { return Read.Table; }
  TDateTime LocalNow() const { return Now + LocalOffset; }
  double OffsetAt(TDateTime UTC) const {
    return Zone != nullptr ? Zone->LocalUTCOffsetAt(UTC) : LocalOffset;
  }
  // The present three-hour slot and its value: one present value for every view.
  Geomag::TSlot PresentSlot() const { return Geomag::TSlot::Of(Now); }
  Geomag::TKp Present() const { return Geomag::KpAt(Read.Table, Geomag::TView::Detailed, Now); }
  // True when at least one document was read into the table (the rest may have failed).
  bool HasDays() const { return Read.Table.UTCDateCount > 0; }
  // The stored aurora grid when it was read whole; null otherwise.
  const Geomag::TAuroraGrid* AuroraGrid() const {
    return Read.Aurora != nullptr && Read.Aurora->Ok() ? &Read.Aurora->Grid : nullptr;
  }
  // The stored grid when it is fresh at Now (Geomag::AuroraGridFresh); null when old or none.
  const Geomag::TAuroraGrid* FreshAuroraGrid() const {
    const Geomag::TAuroraGrid* Grid = AuroraGrid();
    return Grid != nullptr && Geomag::AuroraGridFresh(*Grid, Now) ? Grid : nullptr;
  }
  // The grid's chance at the user's place at Now: not Valid without a place or a readable grid.
  Geomag::TAuroraChance AuroraChanceHere() const {
    const Geomag::TAuroraGrid* Grid = AuroraGrid();
    if (!Place.Set || Grid == nullptr) return {};
    return Geomag::AuroraChanceAt(*Grid, Place.Latitude, Place.Longitude, Now);
  }
  // The radio amateur's numbers at Now: the day's solar flux and A, the X-ray flux and its peak,
  // NOAA's scales.
  Geomag::TRadioNow Radio() const { return Geomag::RadioAt(Read.Table, Read.Solar, Now); }
  // The G level (1..5) of the watch in force for the UTC day that contains UTC; 0 for none.
  int WatchOn(TDateTime UTC) const { return Geomag::WatchLevelOn(Events, UTC); }
};

// The events of the messages Read holds, as at the instant Now (UTC); none without messages.
inline std::vector<Geomag::TSpaceEvent> EventsAt(const Geomag::TDocumentsRead& Read,
                                                 TDateTime Now) {
  if (!Read.Messages) return {};
  return Geomag::SpaceEvents(Read.Messages->Messages, Now);
}

using TSnapshotPtr = std::shared_ptr<const TSnapshot>;

}  // namespace Main
