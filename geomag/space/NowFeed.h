// SWPC's real-time JSON products: the running Kp estimate of each minute, the Kp of each
// finished three-hour slot, and the solar wind's magnetic field and speed. Each product is read
// in both shapes SWPC has published (arrays of objects, and the older arrays of arrays or single
// objects); anything else is unreadable with a reason, and costs nothing but that product.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

enum class TFeedKind { KpMinute = 0, KpSlots = 1, WindField = 2, WindSpeed = 3 };
constexpr int FeedCount = 4;
inline constexpr TFeedKind FeedKinds[FeedCount] = {TFeedKind::KpMinute, TFeedKind::KpSlots,
                                                   TFeedKind::WindField, TFeedKind::WindSpeed};
// Where each product lives on the HTTP host, and its stored copy in the data folder.
inline constexpr const char* FeedUrlPaths[FeedCount] = {
    "/json/planetary_k_index_1m.json", "/products/noaa-planetary-k-index.json",
    "/products/summary/solar-wind-mag-field.json", "/products/summary/solar-wind-speed.json"};
inline constexpr const char* FeedFileNames[FeedCount] = {"NowKpMinute.json", "NowKpSlots.json",
                                                         "NowWindField.json", "NowWindSpeed.json"};
// Short names for reports and the JSON status.
inline constexpr const char* FeedNames[FeedCount] = {"kp_estimate", "kp_slots", "wind_field",
                                                     "wind_speed"};
// The largest body each product may have; a larger one fails as too large.
inline constexpr size_t FeedByteCaps[FeedCount] = {512u << 10, 256u << 10, 64u << 10, 64u << 10};
// The largest stored copy of a product that is read: four times its download cap. A larger file
// did not come from a download and is unreadable at once (StoredFileTooLarge).
inline constexpr size_t StoredFeedCap(TFeedKind Kind) {
  return 4 * FeedByteCaps[static_cast<int>(Kind)];
}
// The deepest nesting of arrays and objects a product may have; SWPC's have two levels. A deeper
// body is of an unexpected shape, refused before it is parsed.
constexpr int FeedMaxDepth = 8;

// One Kp sample: its UTC instant (a minute, or a slot's start) and its value.
struct TKpSample {
  TDateTime Time = 0;
  int Kp = 0;      // whole Kp 0..9, rounded
  int Thirds = 0;  // 0..27
};

// One solar-wind row: its UTC instant and its values.
struct TWindSample {
  TDateTime Time = 0;
  double Bz = 0, Bt = 0;  // nT, WindField
  double Speed = 0;       // km/s, WindSpeed
};

// One reading of a product. Reason is "" when it was read. The samples are in time order, one
// per time tag: of rows with an equal time the higher value is kept (the higher Kp; the higher
// speed; the stronger field, then the more southward Bz), so the file's order never decides.
struct TFeedRead {
  std::string Reason;
  TReason Why;                    // the same as a code
  std::vector<TKpSample> Kp;      // KpMinute and KpSlots
  std::vector<TWindSample> Wind;  // WindField and WindSpeed: every row with readable values
};

// Reads a product's bytes. Reasons: "empty", "an HTML page, not JSON", "truncated JSON",
// "not JSON", "unexpected shape" (also for arrays and objects nested deeper than FeedMaxDepth),
// "no readable values".
TFeedRead ReadFeed(TFeedKind Kind, const std::string& Bytes);
// The newest of Rows (in time order) not after Now, five minutes of clock difference allowed,
// so a row dated in the future is never shown as the present wind; false when there is none.
bool WindAt(const std::vector<TWindSample>& Rows, TDateTime Now, TWindSample& Out);
// "" when Bytes read as that product, else the reason.
std::string CheckFeed(TFeedKind Kind, const std::string& Bytes);
// As ReadFeed, read at the UTC instant Now: a product whose every row lies ahead of Now by more
// than five minutes of clock difference is refused with DatedAhead ("every row dated ahead of
// the clock"), so that a product from the future never replaces a good stored copy.
TFeedRead ReadFeedAt(TFeedKind Kind, const std::string& Bytes, TDateTime Now);

// The solar wind as last read: field and speed come from two products and may be of different
// minutes; either may be missing.
struct TSolarWind {
  bool HasField = false, HasSpeed = false;
  TDateTime FieldTime = 0, SpeedTime = 0;
  double Bz = 0, Bt = 0, Speed = 0;
  bool Any() const { return HasField || HasSpeed; }
  // The older of the samples' times: how old the panel's values are at most.
  TDateTime Time() const;
};

// The stored products read together.
struct TNowRead {
  bool Stored[FeedCount] = {false, false, false, false};  // the file exists
  std::string Reason[FeedCount];                          // why a stored file is unreadable
  TReason Why[FeedCount];                                 // the same as codes
  std::vector<TKpSample> Minutes;                         // the running estimates
  std::vector<TKpSample> Slots;                           // finished slots
  TSolarWind Wind;

  bool Read(TFeedKind Kind) const {
    const int k = static_cast<int>(Kind);
    return Stored[k] && Reason[k].empty();
  }
  // The running estimate of the slot that contains Now: the newest sample within that slot and
  // not after Now (five minutes of clock difference allowed). False when there is none.
  bool Estimate(TDateTime Now, TKpSample& Out) const;
  // Puts the estimates into the table as estimated values: each finished slot of the K-index
  // product, and the present slot's running estimate, where the table has no value or only a
  // prediction. Observed values stay. A finished slot is taken only within the days the table
  // already holds (from its first to its last) or from FeedSlotDays days before the day of Now
  // on; older rows are ignored. Days the table lacks within those bounds are added.
  void ApplyTo(TDayTable& Table, TDateTime Now) const;
};

// The solar wind's and the running estimate's samples older than this many minutes are old: every
// output that shows their age says so.
constexpr int NowFreshMinutes = 30;
// Whole minutes from a sample's UTC Time to Now, rounded down; 0 for a time ahead of Now.
long SampleAgeMinutes(TDateTime Time, TDateTime Now);
// True when a sample of Time is at most NowFreshMinutes old at Now.
inline bool SampleFresh(TDateTime Time, TDateTime Now) {
  return SampleAgeMinutes(Time, Now) <= NowFreshMinutes;
}

// How many days before the present day a finished slot may add a day the table does not hold.
constexpr double FeedSlotDays = 7;

// Loads and reads the stored products of the data folder DataDir (ending in '/'); the solar
// wind is each product's newest row not after Now (UTC), as WindAt chooses it. A stored file
// above StoredFeedCap is unreadable with StoredFileTooLarge, without being read.
TNowRead LoadFeeds(const std::string& DataDir, TDateTime Now);

}  // namespace Geomag
