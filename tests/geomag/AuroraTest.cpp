// The geomagnetic latitude of a place and the Kp at which aurora is seen there, overhead and low
// on the poleward horizon, against NOAA's storm scale and at real places in both hemispheres.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "geomag/sky/Aurora.h"

using namespace Geomag;

TEST(Aurora, BothLevelsAtRealPlaces) {
  struct {
    const char* Name;
    double Lat, Lon;
    double WantMlat;        // NAN: not given
    int Horizon, Overhead;  // thirds; -1 beyond Kp 9
  } const Cases[] = {
      {"north geomagnetic pole", 80.79, -72.76, 90.0, 0, 0},
      {"Longyearbyen", 78.22, 15.63, NAN, 0, 0},
      {"Tromsø", 69.65, 18.96, 67.49, 0, 1},
      {"Fairbanks", 64.84, -147.72, 65.66, 0, 11},
      {"Oslo", 59.91, 10.75, 59.67, 13, 19},
      {"Edinburgh", 55.95, -3.19, 58.12, 16, 20},
      {"Minneapolis", 44.98, -93.27, 53.49, 19, 22},
      {"Paris", 48.86, 2.35, 50.39, 21, 24},
      {"Madrid: overhead beyond Kp 9", 40.42, -3.70, 43.12, 26, -1},
      {"Hobart", -42.88, 147.33, -49.59, 22, 25},
      {"Dunedin", -45.87, 170.50, -49.35, 22, 25},
      {"Melbourne", -37.81, 144.96, -44.84, 25, -1},
      {"Quito: beyond both", -0.18, -78.47, NAN, -1, -1},
  };
  for (const auto& c : Cases) {
    const double m = GeomagneticLatitude(c.Lat, c.Lon);
    if (!std::isnan(c.WantMlat)) {
      EXPECT_NEAR(m, c.WantMlat, 0.05) << c.Name;
    }
    EXPECT_EQ(HorizonKpThirdsAt(m), c.Horizon) << c.Name << " at " << m;
    EXPECT_EQ(AuroraKpThirds(m), c.Overhead) << c.Name << " at " << m;
  }
}

TEST(Aurora, TheHorizonFollowsTheStormScaleAndJoinsTheQuietOval) {
  // NOAA's storm scale: seen as low as 60 degrees geomagnetic at Kp 5, 55 at 6, ... 40 at 9.
  int Last = HorizonKpThirdsAt(40);
  for (int Tenth = 400; Tenth <= 700; ++Tenth) {
    const double L = Tenth / 10.0;
    const int Horizon = HorizonKpThirdsAt(L), Overhead = AuroraKpThirds(L);
    ASSERT_GE(Horizon, 0) << L;
    if (L <= 60) {
      EXPECT_LE(std::fabs(Horizon / 3.0 - (5 + (60 - L) / 5)), 1.5) << L;
      // Overhead needs a whole Kp more, or lies beyond Kp 9.
      EXPECT_TRUE(Overhead < 0 || Overhead >= Horizon + 3) << L;
    }
    // Poleward the need falls steadily to the quiet oval's 0, a third at a time.
    EXPECT_LE(Horizon, Last) << L;
    EXPECT_LE(Last - Horizon, 1) << L;
    EXPECT_EQ(HorizonKpThirdsAt(-L), Horizon) << "aurora australis at " << L;
    Last = Horizon;
  }
  EXPECT_EQ(HorizonKpThirdsAt(62.5), 0);
  EXPECT_EQ(HorizonKpThirdsAt(62.4), 1);
  // The anchors themselves from Kp 6 on, where the line is SWPC's exactly.
  EXPECT_EQ(HorizonKpThirdsAt(55), 18);
  EXPECT_EQ(HorizonKpThirdsAt(50), 21);
  EXPECT_EQ(HorizonKpThirdsAt(45), 24);
  EXPECT_EQ(HorizonKpThirdsAt(40), 27);
  EXPECT_EQ(HorizonKpThirdsAt(39.9), -1);
  EXPECT_EQ(AuroraKpThirds(44.9), -1);
  EXPECT_EQ(HorizonKpThirdsAt(NAN), -1);
  EXPECT_EQ(AuroraKpThirds(NAN), -1);
  // The edge is the horizon line one viewing reach poleward, at every third.
  for (int t = 0; t <= 27; ++t)
    EXPECT_DOUBLE_EQ(AuroraEdgeLatitude(t / 3.0), HorizonLatitude(t / 3.0) + AuroraViewReach);
  EXPECT_DOUBLE_EQ(HorizonLatitude(-1), 62.5);
  EXPECT_DOUBLE_EQ(HorizonLatitude(12), 40);
}
