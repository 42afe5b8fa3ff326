#include <cmath>

#include "geomag/sky/Aurora.h"

namespace Geomag {

namespace {

constexpr double Pi = 3.14159265358979323846;
// HorizonLatitude at Kp 0..9 (see geomag/sky/Aurora.h for the anchors). The steps grow with Kp and
// never exceed AuroraViewReach per Kp, so overhead always needs at least one Kp more.
constexpr double HorizonTab[10] = {62.5, 62.0, 61.5, 61.0, 60.0, 58.5, 55.0, 50.0, 45.0, 40.0};

double Radians(double Degrees) { return Degrees * Pi / 180; }

// The smallest thirds whose edge lies at or below Abs; a small tolerance, so that a latitude
// right on an edge counts as reached.
int ThirdsReaching(double Abs) {
  for (int t = 0; t <= 27; ++t) {
    if (AuroraEdgeLatitude(t / 3.0) <= Abs + 1e-9) return t;
  }
  return -1;
}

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

double HorizonLatitude(double Kp) {
  if (!(Kp > 0)) return HorizonTab[0];
  if (Kp >= 9) return HorizonTab[9];
  const int k = static_cast<int>(Kp);
  return HorizonTab[k] + (HorizonTab[k + 1] - HorizonTab[k]) * (Kp - k);
}

double AuroraEdgeLatitude(double Kp) { return HorizonLatitude(Kp) + AuroraViewReach; }

int AuroraKpThirds(double GeomagLatitude) {
  if (!std::isfinite(GeomagLatitude)) return -1;
  return ThirdsReaching(std::fabs(GeomagLatitude));
}

int HorizonKpThirdsAt(double GeomagLatitude) {
  if (!std::isfinite(GeomagLatitude)) return -1;
  return ThirdsReaching(std::fabs(GeomagLatitude) + AuroraViewReach);
}

int OverheadKpThirds(double Latitude, double Longitude) {
  // GeomagneticLatitude clamps a not-a-number to a pole: such a place needs nothing else.
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude)) return -1;
  return AuroraKpThirds(GeomagneticLatitude(Latitude, Longitude));
}

int HorizonKpThirds(double Latitude, double Longitude) {
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude)) return -1;
  return HorizonKpThirdsAt(GeomagneticLatitude(Latitude, Longitude));
}

}  // namespace Geomag
