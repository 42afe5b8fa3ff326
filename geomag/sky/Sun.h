// The sun at a place, computed locally (the NOAA solar calculator's equations, after Meeus):
// its altitude, and the dark hours of the coming nights.
#pragma once

#include <vector>

#include "geomag/kp/DayTable.h"
#include "support/DateTime.h"

namespace Geomag {

constexpr double DarkAltitude = -12;          // the sun's centre below: dark (nautical twilight)
constexpr double AstronomicalAltitude = -18;  // below: astronomical night
// The sun's centre at sunrise and sunset: its upper edge on the horizon, with the usual 34'
// of refraction and 16' of radius.
constexpr double SunriseAltitude = -0.833;

// The altitude in degrees of the sun's centre above the horizon at a place (degrees, north and
// east positive) at a UTC instant, without atmospheric refraction.
double SunAltitude(double Latitude, double Longitude, TDateTime UTC);
// The UTC instant of the solar noon at a longitude (degrees, east positive; any value, taken
// modulo 360) on a date by the solar time there (the whole days of SolarDate; the time of day
// is ignored). West of Greenwich the instant falls in the afternoon UTC, east of it before noon.
TDateTime SolarNoon(double Longitude, TDateTime SolarDate);

// The light at a place: Day while the sun is up (its centre above SunriseAltitude), Twilight
// from then down to DarkAltitude, Dark below (the dark hours' limit).
enum class TSunLight { Day, Twilight, Dark };
TSunLight SunLightAt(double Latitude, double Longitude, TDateTime UTC);

// One stretch of a night below an altitude; none when To <= From. Whole: the sun stays below
// for the whole night window (polar night).
struct TDarkness {
  TDateTime From = 0, To = 0;  // UTC
  bool Whole = false;
  bool Any() const { return To > From; }
};

// A night at a place: from its solar noon (the sun on its meridian) to the next one. The place's
// own solar time decides, never the computer's zone, so a night is never cut in its dark hours
// wherever the computer is.
struct TNight {
  TDateTime LocalDate = 0;                 // the date on which the night begins, by the solar
                                           // time at the place (its calendar date at that noon)
  TDateTime WindowFrom = 0, WindowTo = 0;  // UTC, solar noon to solar noon
  TDarkness Dark;                          // sun below -12 degrees
  TDarkness Astronomical;                  // sun below -18 degrees
};

// The time below Altitude within [From, To): the sun's altitude falls once and rises once
// between two noons, so the time is one stretch; its ends are found to within a second.
TDarkness TimeBelow(double Latitude, double Longitude, TDateTime From, TDateTime To,
                    double Altitude);
// Count nights at a place in time order (none for Count <= 0). The first is tonight: the night
// whose window holds UTC, unless its darkness is over already, then the next one.
std::vector<TNight> NextNights(double Latitude, double Longitude, TDateTime UTC, int Count);

// A three-hour slot counts for a night's Kp only where it covers at least this much of the
// night's dark hours (days; one hour), or half of them when they are shorter than two hours.
constexpr double NightSlotLeastDays = 1.0 / 24;

// What a night brings at a place whose aurora needs NeededThirds (-1: beyond Kp 9).
enum class TVerdict { Possible, NotExpected, NoDarkness };
struct TNightOutlook {
  TNight Night;
  // The highest value (0..27) of the slots that count for the night (NightSlotLeastDays), -1 for
  // none.
  int MaxThirds = -1;
  TDateTime MaxSlot = 0;  // the UTC start of its three-hour slot
  // True when no slot of the night has a value and MaxThirds is the 27-day outlook's daily
  // maximum (the largest of the days the dark hours touch that hold no slot at all): a night
  // beyond the three-day forecast. MaxSlot is then 0.
  bool FromOutlook = false;
  TVerdict Verdict = TVerdict::NoDarkness;
};
TNightOutlook JudgeNight(const TNight& Night, const TDayTable& Table, int NeededThirds);
// "possible", "not expected", "no darkness".
const char* VerdictText(TVerdict Verdict);

}  // namespace Geomag
