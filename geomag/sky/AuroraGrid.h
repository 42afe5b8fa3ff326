// SWPC's aurora grid (the OVATION model's "json/ovation_aurora_latest.json"): the chance of
// aurora overhead, in percent, at every whole degree of longitude 0..359 and latitude -90..90,
// with the model's observation and forecast times. Only the table of 360 x 181 bytes is kept.
//
// The product is about 0.9 MB: an object with "Observation Time", "Forecast Time" and
// "coordinates", an array of 65,160 triples [longitude, latitude, value]. It is read by a
// strict scanner of its own that writes the points straight into the table, without building
// a tree of the whole document.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

constexpr int AuroraLongitudes = 360;  // 0..359 east
constexpr int AuroraLatitudes = 181;   // -90..90
constexpr int AuroraPoints = AuroraLongitudes * AuroraLatitudes;

// Where the grid lives on the HTTP host, and its stored copy in the data folder.
inline constexpr const char* AuroraGridUrlPath = "/json/ovation_aurora_latest.json";
inline constexpr const char* AuroraGridFileName = "NowAurora.json";
// The largest body the grid may have (about four times today's); a larger one is refused, and a
// stored file larger than this is refused without being read.
constexpr size_t AuroraGridByteCap = 4u << 20;

// A grid observed at most this many minutes before the present is fresh: it tells of the present
// and may decide a night's verdicts. An older one is shown as old everywhere and decides nothing.
constexpr int AuroraGridFreshMinutes = 90;
// How far the clock may lag behind a grid's observation (SWPC's clock against the user's).
constexpr int AuroraGridClockMinutes = 5;
// A download whose observation or forecast time lies further behind the clock than this (days) is
// refused: SWPC's product is replaced every few minutes, so it is a wrong or stale copy.
constexpr double AuroraGridRefusedAfterDays = 1;

struct TAuroraGrid {
  TDateTime ObservationTime = 0, ForecastTime = 0;  // UTC
  // Percent 0..100 at (Longitude, Latitude): Values[Longitude * 181 + Latitude + 90].
  std::array<std::uint8_t, AuroraPoints> Values{};

  // The value at a grid point. Longitude is taken modulo 360 (western ones may be given
  // negative); Latitude is clamped to -90..90.
  int At(int Longitude, int Latitude) const;
};

// Whole minutes from the grid's observation to Now, rounded down (negative when it lies ahead).
long AuroraGridAgeMinutes(const TAuroraGrid& Grid, TDateTime Now);
// True when the grid was observed at most AuroraGridFreshMinutes before Now and at most
// AuroraGridClockMinutes after it.
bool AuroraGridFresh(const TAuroraGrid& Grid, TDateTime Now);
// Whether a downloaded grid's times are plausible at Now: GridDatedAhead when its observation
// lies more than AuroraGridClockMinutes ahead of Now (or its forecast time more than
// AuroraGridRefusedAfterDays ahead), GridTooOld when either time lies more than
// AuroraGridRefusedAfterDays behind; None otherwise.
TReason AuroraGridTimesAt(const TAuroraGrid& Grid, TDateTime Now);

// One reading of the grid. Reason is "" when it was read; then Grid holds every point.
struct TAuroraGridRead {
  bool Stored = true;  // LoadAuroraGrid: the file exists; always true for bytes
  std::string Reason;  // why it is unreadable, as ReasonText words
  TReason Why;         // the same as a code
  TAuroraGrid Grid;    // all zero unless read

  bool Ok() const { return Stored && Reason.empty(); }
};

// Reads the grid from the product's bytes (a UTF-8 byte-order mark and white space around it
// allowed). Reasons:
//   "empty"                  nothing but white space;
//   "an HTML page, not JSON" it begins with '<';
//   "truncated JSON"         the bytes end inside the JSON;
//   "not JSON"               anything else that is not JSON, or text after it;
//   "unexpected shape"       JSON, but not an object with both times (SWPC time tags, read as
//                            ParseTimeTag reads them) and "coordinates" holding exactly one
//                            [longitude, latitude, value] triple of integers for each point
//                            of the grid, in any order (none missing, repeated or off it);
//   "no readable values"     the shape is right but a value lies outside 0..100.
// Member names are matched without regard to letter case; other members are skipped.
TAuroraGridRead ReadAuroraGrid(const std::string& Bytes);
// "" when Bytes read as the grid, else the reason (for checking a body before storing it).
std::string CheckAuroraGrid(const std::string& Bytes);
// Reads the stored grid at Path. A missing or unreadable file, or one that is not a regular
// file, gives Stored false with the reason "file not found"; a file larger than
// AuroraGridByteCap is refused with "larger than 4096 KiB" without being read whole.
TAuroraGridRead LoadAuroraGrid(const std::string& Path);
// The same, read in place and shared: a missing file gives one reading shared by all (made
// once), so that it costs no table of its own.
std::shared_ptr<const TAuroraGridRead> LoadSharedAuroraGrid(const std::string& Path);

}  // namespace Geomag
