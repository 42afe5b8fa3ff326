// Where aurora can be overhead: the geomagnetic latitude of a place (centred dipole of IGRF-14 at
// epoch 2025.0) and the Kp at which the aurora's equatorward edge reaches it.
#pragma once

namespace Geomag {

// The dipole's Gauss coefficients, nT.
constexpr double IgrfG10 = -29350.0, IgrfG11 = -1410.3, IgrfH11 = 4545.5;

// The geomagnetic latitude in degrees of a place (degrees, north and east positive): the
// arcsine of its unit vector's scalar product with the north geomagnetic pole's (80.79 N,
// 72.76 W). Negative in the southern geomagnetic hemisphere.
double GeomagneticLatitude(double Latitude, double Longitude);
// The aurora's equatorward edge, in geomagnetic degrees, at a Kp of 0 to 9 (linear between the
// whole values of the commonly published table: 66.5 at Kp 0 to 48.1 at Kp 9).
double AuroraEdgeLatitude(double Kp);
// The smallest Kp in thirds (0..27) whose edge lies at or below the place's absolute geomagnetic
// latitude: 0 above 66.5 degrees, -1 below 48.1 (beyond Kp 9). The southern hemisphere uses the
// same rule for aurora australis.
int AuroraKpThirds(double GeomagLatitude);

}  // namespace Geomag
