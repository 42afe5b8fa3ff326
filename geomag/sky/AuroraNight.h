// A night's aurora at a place at two levels: overhead, and low on the horizon toward the
// geomagnetic pole. Each verdict comes from the forecast Kp in the night's dark hours against
// the Kp the level needs (the calibrated rule of geomag/sky/Aurora.h), and the aurora grid's chance
// where a fresh grid for that night is stored.
#pragma once

#include "geomag/kp/DayTable.h"
#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/Sun.h"

namespace Geomag {

// The grid's chance that makes a level "likely", and "possible".
constexpr int LikelyPercent = 50;
constexpr int PossiblePercent = 10;
// A grid speaks for a night when its forecast time lies within this many hours of the night's
// dark hours (before they begin or after they end); it is SWPC's nowcast, about an hour ahead.
constexpr double GridReachHours = 2;

enum class TAuroraVerdict { Unknown, Unlikely, Possible, Likely };

// A level's verdict from the Kp alone: Unknown when the night has darkness but no forecast value
// in it (MaxThirds < 0), Unlikely without darkness, beyond Kp 9 (Needed < 0) or below the need,
// else Possible (the Kp never makes a level Likely on its own).
TAuroraVerdict KpVerdict(const TNightOutlook& Outlook, int NeededThirds);
// A level's verdict from the grid's percent: Likely from LikelyPercent, Possible from
// PossiblePercent, else Unlikely.
TAuroraVerdict GridVerdict(int Percent);
// True when a grid whose forecast time is ForecastTime (UTC) speaks for Night: the night has
// darkness and the time lies within GridReachHours of it.
bool GridCoversNight(TDateTime ForecastTime, const TNight& Night);

struct TNightAurora {
  TNightOutlook Outlook;    // the overhead rule's outlook (the highest Kp in the dark hours)
  int OverheadNeeded = -1;  // thirds, -1 beyond Kp 9
  int HorizonNeeded = -1;   // thirds, -1 beyond Kp 9
  bool GridUsed = false;    // the grid spoke for this night; Chance then holds its values
  TAuroraChance Chance;     // at the instant given to JudgeNightAurora
  TAuroraVerdict Overhead = TAuroraVerdict::Unknown;
  TAuroraVerdict Horizon = TAuroraVerdict::Unknown;
};

// Judges Night at a place (degrees) from Table and, when Grid is not null, fresh at UTC
// (AuroraGridFresh) and covers the night (GridCoversNight), from the grid's chance at the place
// at UTC. A grid whose forecast time lies within the dark hours decides each level (its verdict
// replaces the Kp's, up or down); one within GridReachHours of them only raises a level (the
// higher of the two). Either answers a night with no forecast value. A night without darkness is
// Unlikely at both levels whatever the grid says. A coordinate that is not finite or outside
// -90..90 gives Unknown at both levels.
TNightAurora JudgeNightAurora(const TNight& Night, const TDayTable& Table, double Latitude,
                              double Longitude, const TAuroraGrid* Grid, TDateTime UTC);

// "likely", "possible", "unlikely", "unknown".
const char* AuroraVerdictText(TAuroraVerdict Verdict);

// The view line of a hemisphere from the grid, as SWPC draws it: for each whole longitude
// 0..359, the latitude (degrees, negative in the south) from which aurora may be seen low on the
// horizon: AuroraViewReach degrees equatorward of the hemisphere's most equatorward grid point
// holding PossiblePercent or more. NaN for a longitude without such a point.
struct TViewLine {
  double Latitude[AuroraLongitudes] = {};
  bool Any = false;  // some longitude has a latitude
  // The latitude at a longitude's nearest whole degree (any finite longitude); NaN for none.
  double At(double Longitude) const;
  // True when a place (degrees) lies on the line or poleward of it at its nearest whole
  // longitude: aurora may be seen low on its horizon. False where the line has no latitude.
  bool Reaches(double PlaceLatitude, double PlaceLongitude) const;
};
TViewLine ViewLineOf(const TAuroraGrid& Grid, bool North);

}  // namespace Geomag
