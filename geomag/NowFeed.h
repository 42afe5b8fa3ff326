// SWPC's real-time JSON products: the running Kp estimate of each minute, the Kp of each
// finished three-hour slot, and the solar wind's magnetic field and speed. Each product is read
// in both shapes SWPC has published (arrays of objects, and the older arrays of arrays or single
// objects); anything else is unreadable with a reason, and costs nothing but that product.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "geomag/DayTable.h"
#include "geomag/Reason.h"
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

// One Kp sample: its UTC instant (a minute, or a slot's start) and its value.
struct TKpSample {
  TDateTime Time = 0;
  int Kp = 0;      // whole Kp 0..9, rounded
  int Thirds = 0;  // 0..27
};

// One reading of a product. Reason is "" when it was read; the samples are in time order.
struct TFeedRead {
  std::string Reason;
  TReason Why;  // the same as a code
  std::vector<TKpSample> Kp;  // KpMinute and KpSlots
  TDateTime Time = 0;         // WindField and WindSpeed: the sample's UTC instant
  double Bz = 0, Bt = 0;      // nT, WindField
  double Speed = 0;           // km/s, WindSpeed
};

// Reads a product's bytes. Reasons: "empty", "an HTML page, not JSON", "truncated JSON",
// "not JSON", "unexpected shape", "no readable values".
TFeedRead ReadFeed(TFeedKind Kind, const std::string& Bytes);
// "" when Bytes read as that product, else the reason.
std::string CheckFeed(TFeedKind Kind, const std::string& Bytes);
// An SWPC time tag ("2026-12-17T08:39:00", "2026-12-17 08:39:00.000", with or without "Z" or
// a "+hh:mm" zone) as a UTC instant; false when it is not one.
bool ParseTimeTag(const std::string& Text, TDateTime& Out);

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
  // prediction. Observed values stay. Days the table lacks are added.
  void ApplyTo(TDayTable& Table, TDateTime Now) const;
};

// Loads and reads the stored products of the data folder DataDir (ending in '/').
TNowRead LoadFeeds(const std::string& DataDir);

}  // namespace Geomag
