/*
 * Finds the horizon need by moving the place's geomagnetic latitude poleward by the horizon reach,
 * then reusing the overhead edge lookup.
 */
#include "geomag/Horizon.h"

#include <cmath>

#include "geomag/Aurora.h"

namespace Geomag {

int HorizonNeededThirds(double Latitude, double Longitude) {
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude)) return -1;
  constexpr double Pi = 3.14159265358979323846;
  // 750 km over 6371 km is about 6.75 degrees of arc.
  const double ReachDegrees = HorizonReachKm / EarthRadiusKm * 180 / Pi;
  const double Geomagnetic = std::fabs(GeomagneticLatitude(Latitude, Longitude));
  return AuroraKpThirds(std::fmin(90.0, Geomagnetic + ReachDegrees));
}

}  // namespace Geomag
