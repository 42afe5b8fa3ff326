// The next hour: SWPC's solar wind propagated from L1 to Earth (each minute's measurement with
// the instant it reaches Earth), the auroral hemispheric power now, the coupling of the wind to
// the magnetosphere, and the six-hour trend of these in arrival time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

// The products: where they live on the HTTP host, their stored copies, their download caps.
inline constexpr const char* PropagatedWindUrlPath =
    "/products/geospace/propagated-solar-wind-1-hour.json";
inline constexpr const char* PropagatedWindFileName = "NowPropagatedWind.json";
inline constexpr size_t PropagatedWindByteCap = 128u << 10;
inline constexpr const char* HemiPowerUrlPath = "/text/aurora-nowcast-hemi-power.txt";
inline constexpr const char* HemiPowerFileName = "NowHemiPower.txt";
inline constexpr size_t HemiPowerByteCap = 256u << 10;
// The rows of the propagated products kept for the trend, in the shape of the product, replaced
// atomically after each new download; at most TrendHours of arrivals before the newest.
inline constexpr const char* WindTrendFileName = "NowWindTrend.json";
inline constexpr size_t WindTrendByteCap = 512u << 10;
inline constexpr double TrendHours = 6;

// One minute of the propagated wind: when it was measured at L1 and when it reaches Earth, and
// its values where the row has them (cells may be null).
struct TArrivalRow {
  TDateTime Measured = 0, Arrives = 0;               // UTC
  std::optional<double> Speed, Density, By, Bz, Bt;  // km/s, cm^-3, nT (GSM)
  // Speed and both field components: enough for the coupling.
  bool Complete() const { return Speed && By && Bz; }
};

// One reading of the propagated product: Why is None when it was read. Rows are in order of
// measurement, one per time tag (of two with the same tag the more complete, else the later in
// the file). A row whose arrival precedes its measurement is refused and counted.
struct TPropagatedRead {
  TReason Why;
  std::vector<TArrivalRow> Rows;
  int Refused = 0;
};
// Reads the product's bytes (arrays whose first row names the columns, or arrays of objects).
// Reasons: Empty, HtmlPage, TruncatedJson, NotJson, UnexpectedShape, NoReadableValues (no row
// with both times and at least one value).
TPropagatedRead ReadPropagatedWind(const std::string& Bytes);
// As ReadPropagatedWind, checked against the UTC instant Now: a product whose every row was
// measured more than five minutes after Now is refused with DatedAhead.
TPropagatedRead ReadPropagatedWindAt(const std::string& Bytes, TDateTime Now);

// One line of the hemispheric power: the observation time, the forecast time it stands for, and
// the power in gigawatts north and south.
struct THemiPower {
  TDateTime Observed = 0, Forecast = 0;
  double North = 0, South = 0;
};
struct THemiPowerRead {
  TReason Why;
  std::vector<THemiPower> Rows;  // in order of observation; lines with "n/a" left out
};
// Reads the text: '#' lines are comments; each other line is "observation forecast north
// south" with times as 2026-12-17_16:40 (or with a 'T' or a space). Reasons: Empty, HtmlPage,
// NoReadableValues.
THemiPowerRead ReadHemiPower(const std::string& Bytes);
// As ReadHemiPower, checked against Now: every line observed more than five minutes after Now
// is DatedAhead.
THemiPowerRead ReadHemiPowerAt(const std::string& Bytes, TDateTime Now);

// Newell et al.'s coupling function dPhi/dt = v^(4/3) Bt^(2/3) sin^(8/3)(theta/2), with
// Bt = sqrt(By^2 + Bz^2) and the clock angle theta = atan2(By, Bz), in units of 10^3 (speed in
// km/s, field in nT); 0 for a speed of 0 or less.
double NewellCoupling(double Speed, double By, double Bz);
// The coupling as it is shown: rounded to one decimal.
double CouplingShown(double Coupling);

// The coupling's levels and their lower bounds in units of 10^3. The bounds come from Newell et
// al. 2008 (JGR 113, A04218), who fitted Kp = 0.05 + 2.244e-4 dPhi/dt + 2.844e-6 n^(1/2) v^2 to
// the coupling of Newell et al. 2007 (JGR 112, A01206). With the viscous term of a quiet wind
// (n = 5 cm^-3, v = 400 km/s: 1.02) the coupling reaches Kp 3 (unsettled, aurora overhead in
// the auroral zone) at 8.6, Kp 5 (NOAA's G1 storm) at 17.5 and Kp 7 (G3) at 26.4; each is
// rounded down to whole thousands, so that a level never comes later than its Kp.
enum class TCouplingLevel { Low = 0, Moderate = 1, High = 2, VeryHigh = 3 };
inline constexpr double CouplingModerate = 8, CouplingHigh = 17, CouplingVeryHigh = 26;
// The level of a coupling as shown (CouplingShown), so that the number and the word agree.
TCouplingLevel CouplingLevelOf(double Coupling);
// "low", "moderate", "high", "very high": the JSON's words.
const char* CouplingLevelName(TCouplingLevel Level);

// The next hour as at an instant.
struct TNextHour {
  bool HasWind = false;
  TArrivalRow Row;  // the newest complete row measured not after Now (five minutes allowed)
  double Coupling = 0;
  TCouplingLevel Level = TCouplingLevel::Low;
  bool HasPower = false;
  THemiPower Power;  // the newest line observed not after Now (five minutes allowed)
  // Whole minutes from Now to the row's arrival; negative once it has arrived.
  long MinutesToArrival(TDateTime Now) const;
};
TNextHour NextHourAt(const TPropagatedRead& Wind, const THemiPowerRead& Power, TDateTime Now);

// One point of the trend: the wind that reaches Earth at Arrives.
struct TTrendPoint {
  TDateTime Arrives = 0;
  double Bz = 0, Speed = 0, Coupling = 0;
};
// The trend from TrendHours before Now to the last arrival of the rows: the complete rows of
// Kept and Wind by arrival, of rows measured at the same minute Wind's.
std::vector<TTrendPoint> TrendAt(const TPropagatedRead& Kept, const TPropagatedRead& Wind,
                                 TDateTime Now);
// The text of the kept rows after a new download: Kept and Wind merged (Wind's row where both
// have a minute), without rows that arrived more than TrendHours before Wind's last arrival, in
// the product's shape, so that ReadPropagatedWind reads it back.
std::string KeptTrendText(const TPropagatedRead& Kept, const TPropagatedRead& Wind);

// After a new propagated product was stored in DataDir: its rows merged into the kept rows
// (KeptTrendText), which are replaced atomically. False when nothing could be read or written;
// the kept rows then stay as they were.
bool KeepWindTrend(const std::string& DataDir);

// The stored products of the next hour, read together.
struct TNextHourRead {
  bool WindStored = false, PowerStored = false;
  TPropagatedRead Wind;
  THemiPowerRead Power;
  TPropagatedRead Kept;  // the rows kept for the trend
};
// Reads the stored products and the kept rows of DataDir (ending in '/'); a missing file is
// not stored, a file over four times its download cap is StoredFileTooLarge, unread.
TNextHourRead LoadNextHour(const std::string& DataDir);

}  // namespace Geomag
