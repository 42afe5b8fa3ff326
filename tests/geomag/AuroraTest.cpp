// The geomagnetic latitude of a place and the Kp at which aurora can be overhead there.
#include <gtest/gtest.h>

#include <cmath>

#include "geomag/Aurora.h"

using namespace Geomag;

TEST(Aurora, GeomagneticLatitudeAndNeededKpTable) {
  struct {
    const char* Name;
    double Lat, Lon;
    double WantMlat;  // NAN: not given
    int WantThirds;
  } const Cases[] = {
      {"north geomagnetic pole", 80.79, -72.76, 90.0, 0},
      {"Tromsø", 69.65, 18.96, 67.49, 0},
      {"Fairbanks", 64.84, -147.72, NAN, 2},
      {"Oslo", 59.91, 10.75, 59.67, 11},
      {"Edinburgh", 55.95, -3.19, 58.12, 13},
      {"Berlin", 52.52, 13.40, NAN, 22},
      {"Minneapolis", 44.98, -93.27, 53.49, 20},
      {"Hobart", -42.88, 147.33, -49.59, 25},
      {"Madrid: beyond Kp 9", 40.42, -3.70, NAN, -1},
  };
  for (const auto& c : Cases) {
    const double m = GeomagneticLatitude(c.Lat, c.Lon);
    if (!std::isnan(c.WantMlat)) {
      EXPECT_NEAR(m, c.WantMlat, 0.05) << c.Name;
    }
    EXPECT_EQ(AuroraKpThirds(m), c.WantThirds) << c.Name << " at " << m;
  }
}

TEST(Aurora, EdgeTableAndItsEnds) {
  EXPECT_DOUBLE_EQ(AuroraEdgeLatitude(0), 66.5);
  EXPECT_DOUBLE_EQ(AuroraEdgeLatitude(4), 58.3);
  EXPECT_DOUBLE_EQ(AuroraEdgeLatitude(9), 48.1);
  EXPECT_NEAR(AuroraEdgeLatitude(4 + 1.0 / 3), 58.3 - 2.0 / 3, 1e-9);
  // Right on an edge counts as reached; just below the last one is beyond.
  EXPECT_EQ(AuroraKpThirds(66.5), 0);
  EXPECT_EQ(AuroraKpThirds(70), 0);
  EXPECT_EQ(AuroraKpThirds(58.3), 12);
  EXPECT_EQ(AuroraKpThirds(-58.3), 12);  // aurora australis: the same rule
  EXPECT_EQ(AuroraKpThirds(48.1), 27);
  EXPECT_EQ(AuroraKpThirds(48.09), -1);
  EXPECT_EQ(AuroraKpThirds(0), -1);
}
