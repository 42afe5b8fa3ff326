#include "geomag/sky/AuroraChance.h"

#include <algorithm>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/Sun.h"

namespace Geomag {

namespace {

constexpr double Pi = 3.14159265358979323846;
double Rad(double d) { return d * Pi / 180; }
double Deg(double r) { return r * 180 / Pi; }

struct TPoint {
  double Latitude, Longitude;  // degrees
};

// The dipole's pole of a hemisphere, from the same coefficients as GeomagneticLatitude, so that
// a place at geomagnetic latitude 90 is at the pole.
TPoint DipolePole(bool North) {
  const double B0 = std::sqrt(IgrfG10 * IgrfG10 + IgrfG11 * IgrfG11 + IgrfH11 * IgrfH11);
  const TPoint Northern{Deg(std::asin(-IgrfG10 / B0)), Deg(std::atan2(-IgrfH11, -IgrfG11))};
  if (North) return Northern;
  return {-Northern.Latitude, Northern.Longitude + 180};
}

// The central angle between two points, in radians (haversine, good at short distances).
double Angle(TPoint a, TPoint b) {
  const double s = std::sin(Rad(b.Latitude - a.Latitude) / 2);
  const double t = std::sin(Rad(b.Longitude - a.Longitude) / 2);
  const double h = s * s + std::cos(Rad(a.Latitude)) * std::cos(Rad(b.Latitude)) * t * t;
  return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

// The initial great-circle bearing from a to b, degrees clockwise from north, 0 <= b < 360.
double Bearing(TPoint a, TPoint b) {
  const double La = Rad(a.Latitude), Lb = Rad(b.Latitude), dL = Rad(b.Longitude - a.Longitude);
  const double y = std::sin(dL) * std::cos(Lb);
  const double x = std::cos(La) * std::sin(Lb) - std::sin(La) * std::cos(Lb) * std::cos(dL);
  const double d = std::fmod(Deg(std::atan2(y, x)) + 360, 360.0);
  return d >= 360 ? 0 : d;
}

}  // namespace

double AuroraOverhead(const TAuroraGrid& Grid, double Latitude, double Longitude) {
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude)) return 0;
  double Lon = std::fmod(Longitude, 360.0);
  if (Lon < 0) Lon += 360;
  const int i0 = static_cast<int>(std::floor(Lon)) % AuroraLongitudes;
  const int i1 = (i0 + 1) % AuroraLongitudes;
  const double fx = std::clamp(Lon - std::floor(Lon), 0.0, 1.0);
  const double y = std::clamp(Latitude, -90.0, 90.0) + 90;
  const int j0 = std::min(static_cast<int>(std::floor(y)), AuroraLatitudes - 2);
  const double fy = y - j0;
  auto V = [&Grid](int i, int j) {
    return static_cast<double>(Grid.Values[static_cast<size_t>(i * AuroraLatitudes + j)]);
  };
  return (1 - fx) * (1 - fy) * V(i0, j0) + fx * (1 - fy) * V(i1, j0) +
         (1 - fx) * fy * V(i0, j0 + 1) + fx * fy * V(i1, j0 + 1);
}

TAuroraChance AuroraChanceAt(const TAuroraGrid& Grid, double Latitude, double Longitude,
                             TDateTime UTC) {
  TAuroraChance c;
  if (!std::isfinite(Latitude) || !std::isfinite(Longitude) || std::fabs(Latitude) > 90) return c;
  c.Valid = true;
  const TPoint Place{Latitude, Longitude};
  c.LookNorth = GeomagneticLatitude(Latitude, Longitude) >= 0;
  const TPoint Pole = DipolePole(c.LookNorth);
  const double ToPole = Angle(Place, Pole) > 1e-9 ? Bearing(Place, Pole) : 0;
  c.Bearing = static_cast<int>(std::lround(ToPole)) % 360;

  const double Overhead = AuroraOverhead(Grid, Latitude, Longitude);
  c.Overhead = static_cast<int>(std::lround(Overhead));
  double Best = Overhead;
  const double Reach = HorizonReachKm / EarthRadiusKm;  // radians
  const int From = std::max(-90, static_cast<int>(std::ceil(Latitude - Deg(Reach))));
  const int To = std::min(90, static_cast<int>(std::floor(Latitude + Deg(Reach))));
  for (int Lat = From; Lat <= To; ++Lat) {
    for (int Lon = 0; Lon < AuroraLongitudes; ++Lon) {
      const int v = Grid.At(Lon, Lat);
      if (v <= Best) continue;  // cannot raise the largest: spare the trigonometry
      const TPoint p{static_cast<double>(Lat), static_cast<double>(Lon)};
      if (Angle(Place, p) > Reach) continue;
      if (std::fabs(std::remainder(Bearing(Place, p) - ToPole, 360.0)) > HorizonHalfAngle) continue;
      Best = v;
    }
  }
  c.Horizon = static_cast<int>(std::lround(Best));
  c.Daylight = SunAltitude(Latitude, Longitude, UTC) > DarkAltitude;
  return c;
}

}  // namespace Geomag
