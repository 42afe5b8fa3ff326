#include <cmath>

#include "geomag/Aurora.h"

namespace Geomag {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double EdgeTab[10] = {66.5, 64.5, 62.4, 60.4, 58.3, 56.3, 54.2, 52.2, 50.1, 48.1};

double Radians(double Degrees) { return Degrees * Pi / 180; }

}  // namespace

double GeomagneticLatitude(double Latitude, double Longitude) {
  // The dipole points to the south geomagnetic pole; its opposite is the northern one.
  const double B0 = std::sqrt(IgrfG10 * IgrfG10 + IgrfG11 * IgrfG11 + IgrfH11 * IgrfH11);
  const double Px = -IgrfG11 / B0, Py = -IgrfH11 / B0, Pz = -IgrfG10 / B0;
  const double La = Radians(Latitude), Lo = Radians(Longitude);
  const double Dot =
      std::cos(La) * std::cos(Lo) * Px + std::cos(La) * std::sin(Lo) * Py + std::sin(La) * Pz;
  return std::asin(std::fmax(-1.0, std::fmin(1.0, Dot))) * 180 / Pi;
}

double AuroraEdgeLatitude(double Kp) {
  if (Kp <= 0) return EdgeTab[0];
  if (Kp >= 9) return EdgeTab[9];
  const int k = static_cast<int>(Kp);
  return EdgeTab[k] + (EdgeTab[k + 1] - EdgeTab[k]) * (Kp - k);
}

int AuroraKpThirds(double GeomagLatitude) {
  const double Abs = std::fabs(GeomagLatitude);
  // A small tolerance, so that a latitude right on an edge counts as reached.
  for (int t = 0; t <= 27; ++t) {
    if (AuroraEdgeLatitude(t / 3.0) <= Abs + 1e-9) return t;
  }
  return -1;
}

}  // namespace Geomag
