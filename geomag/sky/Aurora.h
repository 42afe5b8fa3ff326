// Where aurora is seen from a place: its geomagnetic latitude (centred dipole of IGRF-14 at epoch
// 2025.0) and the Kp at which aurora reaches it, overhead and low on the poleward horizon.
//
// The model is calibrated on two published anchors:
//  - NOAA Space Weather Scales (the geomagnetic storm scale, G1 to G5): aurora "has been seen as
//    low as" 60 degrees geomagnetic at G1 (Kp 5), 55 at G2 (Kp 6), 50 at G3 (Kp 7), 45 at G4
//    (Kp 8) and 40 at G5 (Kp 9). That is where it is seen low on the horizon: the horizon line
//    below follows it to within one Kp from 40 to 60 degrees, exactly from Kp 6 on.
//  - SWPC's aurora viewing tips: the aurora is "easily visible even when its boundary is 4 or 5
//    degrees poleward of the viewer". Aurora seen low on the horizon from a place is therefore
//    overhead AuroraViewReach degrees poleward of it, and overhead needs the Kp at which the
//    boundary has come that much further: one whole Kp or more below 60 degrees.
// Poleward of 60 degrees the horizon line flattens into the quiet auroral oval, whose equatorward
// edge lies near 67 degrees at Kp 0 (the boundary is the horizon line plus AuroraViewReach), so
// the needed Kp falls without a jump to 0 at 62.5 degrees (horizon) and 67.5 (overhead).
#pragma once

namespace Geomag {

// The dipole's Gauss coefficients, nT.
constexpr double IgrfG10 = -29350.0, IgrfG11 = -1410.3, IgrfH11 = 4545.5;

// How far poleward of a place, in degrees of geomagnetic latitude, aurora overhead is still seen
// low on its horizon (SWPC's viewing tips: 4 or 5 degrees).
constexpr double AuroraViewReach = 5;

// The geomagnetic latitude in degrees of a place (degrees, north and east positive): the
// arcsine of its unit vector's scalar product with the north geomagnetic pole's (80.79 N,
// 72.76 W). Negative in the southern geomagnetic hemisphere.
double GeomagneticLatitude(double Latitude, double Longitude);
// The geomagnetic latitude from which aurora is seen low on the poleward horizon at a Kp of 0 to
// 9: 62.5, 62, 61.5, 61, 60, 58.5, 55, 50, 45, 40 at the whole values, linear between them
// (a Kp below 0 counts as 0, above 9 as 9).
double HorizonLatitude(double Kp);
// The aurora's equatorward edge (aurora overhead), in geomagnetic degrees, at a Kp of 0 to 9:
// HorizonLatitude + AuroraViewReach.
double AuroraEdgeLatitude(double Kp);
// The smallest Kp in thirds (0..27) whose edge lies at or below the place's absolute geomagnetic
// latitude: the Kp for aurora overhead. 0 at 67.5 degrees and above, -1 below 45 (beyond Kp 9).
// The southern hemisphere uses the same rule for aurora australis.
int AuroraKpThirds(double GeomagLatitude);
// The smallest Kp in thirds (0..27) at which aurora is seen low on the poleward horizon from a
// place at GeomagLatitude (either sign): AuroraKpThirds AuroraViewReach degrees poleward. 0 at
// 62.5 degrees and above, -1 below 40 (beyond Kp 9) or for a latitude that is not finite.
int HorizonKpThirdsAt(double GeomagLatitude);

// The Kp needed at a place (degrees, north and east positive), in thirds (0..27), from its
// geomagnetic latitude: overhead (AuroraKpThirds) and low on the horizon toward the geomagnetic
// pole (HorizonKpThirdsAt). -1 when even Kp 9 does not bring the aurora that far, or for a
// coordinate that is not finite.
int OverheadKpThirds(double Latitude, double Longitude);
int HorizonKpThirds(double Latitude, double Longitude);

}  // namespace Geomag
