#include "geomag/sky/SkyNight.h"

#include <algorithm>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/AuroraNight.h"

namespace Geomag {

TSkyNight JudgeSkyNight(const TNight& Night, const TDayTable& Table, double Latitude,
                        double Longitude, const std::vector<TCloudSample>& Clouds,
                        const TAuroraGrid* Grid, TDateTime UTC) {
  TSkyNight n;
  const int Overhead = OverheadKpThirds(Latitude, Longitude);
  n.Outlook = JudgeNight(Night, Table, Overhead);
  n.Kp.ForecastThirds = n.Outlook.MaxThirds;
  n.Kp.OverheadThirds = Overhead;
  n.Kp.HorizonThirds = HorizonKpThirds(Latitude, Longitude);
  const bool Dark = Night.Dark.Any();
  if (Grid != nullptr && GridCoversNight(Grid->ForecastTime, Night)) {
    const TAuroraChance c = AuroraChanceAt(*Grid, Latitude, Longitude, UTC);
    if (c.Valid) n.Kp.ChancePercent = c.Horizon;
  }
  if (Dark) {
    n.Moon = MoonOverNight(Latitude, Longitude, Night);
    n.Clouds = CloudsOverNight(Clouds, Night.Dark.From, Night.Dark.To);
  }
  n.Sky = JudgeSky(Dark, n.Kp, n.Clouds, n.Moon);
  return n;
}

double CloudPercentAt(const std::vector<TCloudSample>& Samples, TDateTime UTC) {
  auto After = std::upper_bound(Samples.begin(), Samples.end(), UTC,
                                [](TDateTime t, const TCloudSample& s) { return t < s.Time; });
  if (After == Samples.begin()) return -1;
  const TCloudSample& s = *(After - 1);
  TDateTime End = s.Time + CloudStepLimit;
  if (After != Samples.end()) End = std::min(End, After->Time);
  return UTC < End ? s.Percent : -1;
}

}  // namespace Geomag
