#include "geomag/sky/AuroraNight.h"

#include <algorithm>
#include <cmath>

namespace Geomag {

TAuroraVerdict KpVerdict(const TNightOutlook& Outlook, int NeededThirds) {
  if (!Outlook.Night.Dark.Any()) return TAuroraVerdict::Unlikely;
  if (Outlook.MaxThirds < 0) return TAuroraVerdict::Unknown;
  return NeededThirds >= 0 && Outlook.MaxThirds >= NeededThirds ? TAuroraVerdict::Possible
                                                                : TAuroraVerdict::Unlikely;
}

TAuroraVerdict GridVerdict(int Percent) {
  if (Percent >= LikelyPercent) return TAuroraVerdict::Likely;
  if (Percent >= PossiblePercent) return TAuroraVerdict::Possible;
  return TAuroraVerdict::Unlikely;
}

bool GridCoversNight(TDateTime ForecastTime, const TNight& Night) {
  if (!Night.Dark.Any() || ForecastTime <= 0) return false;
  const double Reach = GridReachHours / 24;
  return ForecastTime >= Night.Dark.From - Reach && ForecastTime <= Night.Dark.To + Reach;
}

TNightAurora JudgeNightAurora(const TNight& Night, const TDayTable& Table, double Latitude,
                              double Longitude, const TAuroraGrid* Grid, TDateTime UTC) {
  TNightAurora a;
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude) || std::fabs(Latitude) > 90) return a;
  a.OverheadNeeded = OverheadKpThirds(Latitude, Longitude);
  a.HorizonNeeded = HorizonKpThirds(Latitude, Longitude);
  a.Outlook = JudgeNight(Night, Table, a.OverheadNeeded);
  a.Overhead = KpVerdict(a.Outlook, a.OverheadNeeded);
  a.Horizon = KpVerdict(a.Outlook, a.HorizonNeeded);
  // An old grid tells nothing of tonight: it never decides a verdict.
  if (Grid == nullptr || !AuroraGridFresh(*Grid, UTC) ||
      !GridCoversNight(Grid->ForecastTime, Night))
    return a;
  a.Chance = AuroraChanceAt(*Grid, Latitude, Longitude, UTC);
  a.GridUsed = a.Chance.Valid;
  if (!a.GridUsed) return a;
  // A grid for the dark hours themselves is what the sky is doing then: it decides, up or down.
  // One for the hours just before or after them only raises a level, so that a quiet nowcast in
  // the evening light does not hide the night's forecast.
  const bool Decides = Grid->ForecastTime >= Night.Dark.From && Grid->ForecastTime <= Night.Dark.To;
  auto Combined = [Decides](TAuroraVerdict Kp, TAuroraVerdict Grid) {
    return Decides || Kp == TAuroraVerdict::Unknown ? Grid : std::max(Kp, Grid);
  };
  a.Overhead = Combined(a.Overhead, GridVerdict(a.Chance.Overhead));
  a.Horizon = Combined(a.Horizon, GridVerdict(a.Chance.Horizon));
  return a;
}

const char* AuroraVerdictText(TAuroraVerdict Verdict) {
  switch (Verdict) {
    case TAuroraVerdict::Likely:
      return "likely";
    case TAuroraVerdict::Possible:
      return "possible";
    case TAuroraVerdict::Unlikely:
      return "unlikely";
    case TAuroraVerdict::Unknown:
      break;
  }
  return "unknown";
}

TViewLine ViewLineOf(const TAuroraGrid& Grid, bool North) {
  TViewLine Line;
  const int Side = North ? 1 : -1;
  for (int Lon = 0; Lon < AuroraLongitudes; ++Lon) {
    Line.Latitude[Lon] = std::nan("");
    // From the equator poleward: the first point that reaches the mark is the oval's edge.
    for (int Lat = 0; Lat <= 90; ++Lat) {
      if (Grid.At(Lon, Side * Lat) < PossiblePercent) continue;
      Line.Latitude[Lon] = Side * std::max(0.0, Lat - AuroraViewReach);
      Line.Any = true;
      break;
    }
  }
  return Line;
}

double TViewLine::At(double Longitude) const {
  if (!std::isfinite(Longitude)) return std::nan("");
  double Lon = std::fmod(std::round(Longitude), 360.0);
  if (Lon < 0) Lon += 360;
  return Latitude[static_cast<int>(Lon) % AuroraLongitudes];
}

bool TViewLine::Reaches(double PlaceLatitude, double PlaceLongitude) const {
  if (!std::isfinite(PlaceLatitude)) return false;
  const double Edge = At(PlaceLongitude);
  if (!std::isfinite(Edge) || (Edge < 0) != (PlaceLatitude < 0)) return false;
  return std::fabs(PlaceLatitude) >= std::fabs(Edge);
}

}  // namespace Geomag
