// The chance of aurora at a place from the aurora grid: overhead, and low on the horizon toward
// the geomagnetic pole, with the way to look and whether the sky is too light to see it.
#pragma once

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraGrid.h"
#include "support/DateTime.h"

namespace Geomag {

constexpr double EarthRadiusKm = 6371;
// Aurora overhead at a point is seen low on the horizon from this far away (AuroraViewReach
// degrees of arc, about 556 km), within this many degrees either side of the bearing to the
// geomagnetic pole.
constexpr double HorizonReachKm = EarthRadiusKm * AuroraViewReach * 3.14159265358979323846 / 180;
constexpr double HorizonHalfAngle = 45;

struct TAuroraChance {
  bool Valid = false;     // false for a place off the globe; the rest then keeps its defaults
  int Overhead = 0;       // percent 0..100
  int Horizon = 0;        // percent, Overhead..100
  bool LookNorth = true;  // the place's geomagnetic hemisphere: north, else south (australis)
  int Bearing = 0;        // compass degrees 0..359 toward the pole of that hemisphere
  bool Daylight = false;  // the sun's centre above -12 degrees at the place
};

// The grid's value at a place (degrees, north and east positive), unrounded: bilinear between
// the four grid points around (Latitude, Longitude modulo 360), across the 359/0 seam. Any
// finite longitude is taken (western ones negative); Latitude is clamped to -90..90, and a
// value that is not finite gives 0.
double AuroraOverhead(const TAuroraGrid& Grid, double Latitude, double Longitude);

// The chance at a place at a UTC instant:
//   Overhead  AuroraOverhead, rounded to whole percent;
//   Horizon   the largest of the unrounded overhead value and the value of every grid point
//             within HorizonReachKm (great circle, R = EarthRadiusKm) whose initial bearing
//             from the place lies within HorizonHalfAngle of Bearing, rounded;
//   LookNorth by the sign of GeomagneticLatitude (geomag/sky/Aurora.h; 0 counts as north);
//   Bearing   the initial great-circle bearing, rounded, to the dipole's pole of that
//             hemisphere (80.79 N 72.76 W, or 80.79 S 107.24 E); 0 at the pole itself;
//   Daylight  SunAltitude above DarkAltitude (geomag/sky/Sun.h).
// A latitude outside -90..90 or a coordinate that is not finite gives Valid false.
TAuroraChance AuroraChanceAt(const TAuroraGrid& Grid, double Latitude, double Longitude,
                             TDateTime UTC);

}  // namespace Geomag
