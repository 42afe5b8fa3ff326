// MET Norway's Locationforecast 2.0 (the compact JSON, a GeoJSON Feature) read for its cloud
// cover: the hourly total cloud area fraction at a place, and what it says of a night's dark
// hours.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

// The stored copy in the data folder, and the largest body a download may have.
constexpr const char* CloudsFileName = "NowClouds.json";
constexpr size_t CloudsByteCap = 1u << 20;
// A stored copy larger than this did not come from a download and is not read.
constexpr size_t StoredCloudsCap = 4 * CloudsByteCap;
// The deepest nesting of arrays and objects the forecast may have (it has seven levels); a
// deeper body is of an unexpected shape, refused before it is parsed.
constexpr int CloudsMaxDepth = 12;

// One forecast value: its UTC instant and the total cloud cover there, 0..100 percent.
struct TCloudSample {
  TDateTime Time = 0;
  double Percent = 0;
};

// One reading of the forecast: Why is None and Samples holds at least one value when it was
// read; the samples are in time order, one per instant (of equal instants the cloudier).
struct TCloudRead {
  TReason Why;
  std::vector<TCloudSample> Samples;
  // The point the forecast is for (geometry.coordinates, degrees), when it names one.
  bool HasPoint = false;
  double Latitude = 0, Longitude = 0;
};

// Reads the forecast's bytes: every entry of properties.timeseries with a time and a
// data.instant.details.cloud_area_fraction from 0 to 100; other entries are skipped. Reasons:
// Empty, HtmlPage ("an HTML page, not JSON"), TruncatedJson, NotJson, UnexpectedShape (no
// object with a timeseries array, or nested deeper than CloudsMaxDepth), NoReadableValues.
// Never throws.
TCloudRead ReadClouds(const std::string& Bytes);
// None when Bytes read as the forecast, else the reason.
TReason CheckClouds(const std::string& Bytes);
// How far the forecast's point may lie from the place asked for (degrees, in latitude and in
// longitude): the service rounds to a few decimals; anything further answers another question.
constexpr double CloudsPointTolerance = 0.1;
// The check before storing: as CheckClouds, and OtherPlace when the forecast names no point or
// one further than CloudsPointTolerance from Latitude, Longitude (longitudes compared across
// ±180, and not at all at a pole).
TReason CheckCloudsAt(const std::string& Bytes, double Latitude, double Longitude);

// The stored copy at Path: Stored false when there is no file (Why None); a file above
// StoredCloudsCap gives StoredFileTooLarge without being read; else as ReadClouds.
struct TStoredClouds {
  bool Stored = false;
  TCloudRead Read;
};
TStoredClouds LoadClouds(const std::string& Path);

// What the forecast says of the dark hours [From, To) (UTC). Each sample stands for the time up
// to the next one, at most CloudStepLimit (the forecast is hourly for two days, then six-hourly),
// and not past To. Known false when no sample's time lies in [From, To).
constexpr double ClearBelowPercent = 30;  // a sample under this is clear
constexpr double CloudStepLimit = 6.0 / 24;
struct TCloudNight {
  bool Known = false;
  int MeanPercent = 0;  // the rounded mean of the samples whose time lies in [From, To)
  // The longest run of touching clear spans (the earliest of equal length); none when no sample
  // in [From, To) is clear.
  bool HasClear = false;
  TDateTime ClearFrom = 0, ClearTo = 0;
  // Its length in hours, to the second (so that two hourly spans make exactly 2 h).
  double ClearHours() const {
    return HasClear ? std::round((ClearTo - ClearFrom) * 86400) / 3600 : 0;
  }
};
TCloudNight CloudsOverNight(const std::vector<TCloudSample>& Samples, TDateTime From, TDateTime To);

}  // namespace Geomag
