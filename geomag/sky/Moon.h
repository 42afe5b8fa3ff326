// The moon at a place, computed locally from a truncated lunar theory (Meeus, Astronomical
// Algorithms, chapter 47, the larger terms), good to a few hundredths of a degree: where it
// stands in the sky, how much of it is lit, and what it does during a night's dark hours.
#pragma once

#include "geomag/sky/Sun.h"
#include "support/DateTime.h"

namespace Geomag {

// The moon's centre seen from the earth's centre at a UTC instant: ecliptic longitude and
// latitude (degrees, mean equinox of date) and distance (km).
struct TMoonEcliptic {
  double Longitude = 0, Latitude = 0, Distance = 0;
};
TMoonEcliptic MoonEcliptic(TDateTime UTC);

// The moon seen from a place (degrees, north and east positive; a latitude beyond ±90 is
// clamped) at a UTC instant: the altitude of its centre above the horizon with its parallax
// and without refraction (degrees), its azimuth (degrees from north, clockwise, 0 <= Az < 360)
// and its illuminated fraction (0 new .. 1 full, as seen from the earth's centre).
struct TMoonPosition {
  double Altitude = 0, Azimuth = 0, Illumination = 0;
};
TMoonPosition MoonAt(double Latitude, double Longitude, TDateTime UTC);

// The moon through a night's dark hours (TNight::Dark). With no dark hours: Dark false and
// everything else zero.
struct TMoonNight {
  bool Dark = false;
  double UpShare = 0;       // share of the dark hours with the centre above the horizon, 0..1
  double Illumination = 0;  // the illuminated fraction at the middle of the dark hours, 0..1
  bool UpAtStart = false;   // above the horizon when the dark hours begin
  bool UpAtEnd = false;     // and when they end
  // The first rise and the first set within the dark hours (UTC; pinned to a second, and as
  // good as the altitude, usually within a minute); 0 when there is none. "Moon down after
  // 21:40" is a Set with UpAtEnd false.
  TDateTime Rise = 0, Set = 0;
};
// Samples the dark hours from both ends, as often as the moon's altitude could bring it to the
// horizon and at least every 5 minutes near it; a rise or set is pinned down by narrowing the
// step around it, so a moon that grazes the horizon between two samples is missed.
TMoonNight MoonOverNight(double Latitude, double Longitude, const TNight& Night);

}  // namespace Geomag
