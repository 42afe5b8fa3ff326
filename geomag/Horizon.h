// The Kp at which aurora is seen low on a place's poleward horizon rather than overhead: the
// aurora's equatorward edge some way poleward of the place, by the same dipole model as the
// overhead need (geomag/Aurora.h).
#pragma once

namespace Geomag {

// How far poleward of a place aurora at about 110 km height still shows above its horizon, km.
constexpr double HorizonReachKm = 750;
// The earth's mean radius, km.
constexpr double EarthRadiusKm = 6371;

// The smallest Kp in thirds (0..27) whose aurora edge reaches HorizonReachKm poleward of the
// place (degrees, north and east positive): AuroraKpThirds at the place's absolute geomagnetic
// latitude plus that distance in degrees of arc. Never more than the overhead need; -1 when even
// that point needs more than Kp 9; -1 for a place that is not finite.
int HorizonNeededThirds(double Latitude, double Longitude);

}  // namespace Geomag
