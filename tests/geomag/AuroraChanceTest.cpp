// The chance of aurora at a place on a small made-up grid: overhead between four points, across
// the 0/359 seam and at western longitudes; on the horizon only toward the geomagnetic pole and
// within 5 degrees of arc (556 km), in both hemispheres; and whether the sky is too light.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "geomag/sky/AuroraChance.h"

using namespace Geomag;

namespace {

struct TGridPoint {
  int Longitude, Latitude, Value;
};

TAuroraGrid Grid(const std::vector<TGridPoint>& Points) {
  TAuroraGrid g;
  for (const auto& p : Points)
    g.Values[static_cast<size_t>(p.Longitude * AuroraLatitudes + p.Latitude + 90)] =
        static_cast<std::uint8_t>(p.Value);
  return g;
}

// "2026/12/21 14:37" in UTC.
TDateTime At(const char* Text) {
  int Y, Mo, D, H = 0, Mi = 0;
  std::sscanf(Text, "%d/%d/%d %d:%d", &Y, &Mo, &D, &H, &Mi);
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

}  // namespace

TEST(AuroraChance, OverheadAndOnTheHorizon) {
  // Distances and bearings in the comments are from an independent great-circle computation.
  const struct {
    const char* Name;
    double Latitude, Longitude;
    std::vector<TGridPoint> Points;
    int Overhead, Horizon;
    bool LookNorth;
    int Bearing;
  } Cases[] = {
      {"on the 0/359 seam, looking north-north-west",
       60,
       -0.5,
       {{359, 60, 40},
        {0, 60, 80},    // overhead: half-way, 60
        {0, 64, 86},    // 446 km, 22 degrees off the pole's bearing: in
        {356, 63, 84},  // 382 km, 8.6 degrees off: in
        {0, 65, 87},    // 557 km, 21 degrees off: just out
        {350, 62, 88},  // 558 km, 43.4 degrees off: out
        {353, 66, 89},  // 743 km: out
        {349, 62, 97},
        {355, 61, 96},  // 45.3 and 45.1 degrees off: out
        {352, 66, 98},  // 766 km: out
        {0, 55, 95},
        {0, 68, 99},
        {10, 62, 97}},  // south; 890 km; 83 degrees off
       60,
       86,
       true,
       341},
      {"the same place east of Greenwich given as 359.5",
       60,
       359.5,
       {{359, 60, 40}, {0, 60, 80}},
       60,
       60,
       true,
       341},
      {"Fairbanks, a western longitude",
       64.8378,
       -147.7164,
       {{212, 64, 20},
        {213, 64, 40},
        {212, 65, 60},
        {213, 65, 80},   // overhead 59.18
        {211, 69, 89},   // 466 km, 28 degrees off: in
        {210, 70, 90},   // 582 km: out
        {205, 66, 95},   // 88 degrees off
        {212, 58, 99}},  // 760 km, behind
       59,
       89,
       true,
       22},
      {"Hobart, aurora australis to the south",
       -42.8821,
       147.3272,
       {{147, -47, 61},  // 459 km southward: in
        {146, -47, 58},
        {147, -48, 55},  // 570 and 704 km southward: out
        {145, -49, 66},
        {147, -38, 99},
        {140, -43, 77}},  // north and west: out
       0,
       61,
       false,
       189},
      {"Borneo: north of the equator, south of the geomagnetic one",
       5,
       110,
       {{110, 1, 50}, {110, 10, 60}},
       0,
       50,
       false,
       180},
      {"Quito: south of the equator, north of the geomagnetic one",
       -0.1807,
       -78.4678,
       {{281, -5, 50}, {281, 4, 60}},
       0,
       60,
       true,
       1},
      {"the north pole, on the grid's last row",
       90,
       12.3,
       {{12, 90, 30}, {13, 90, 30}},
       30,
       30,
       true,
       0},
  };
  for (const auto& c : Cases) {
    const TAuroraChance a = AuroraChanceAt(Grid(c.Points), c.Latitude, c.Longitude, 0);
    EXPECT_TRUE(a.Valid) << c.Name;
    EXPECT_EQ(a.Overhead, c.Overhead) << c.Name;
    EXPECT_EQ(a.Horizon, c.Horizon) << c.Name;
    EXPECT_EQ(a.LookNorth, c.LookNorth) << c.Name;
    if (c.Latitude < 90) {
      EXPECT_EQ(a.Bearing, c.Bearing) << c.Name;
    }
  }
  // Bilinear between the four points around a place.
  const TAuroraGrid g = Grid({{212, 64, 20}, {213, 64, 40}, {212, 65, 60}, {213, 65, 80}});
  EXPECT_NEAR(AuroraOverhead(g, 64.8378, -147.7164), 20 + 0.2836 * 20 + 0.8378 * 40, 1e-3);
  EXPECT_NEAR(AuroraOverhead(g, 64.8378, 212.2836 + 720), 59.184, 1e-3);
  EXPECT_EQ(AuroraOverhead(g, 64, 212), 20);
  EXPECT_EQ(AuroraOverhead(g, 65, 213), 80);
}

TEST(AuroraChance, DaylightAndPlacesOffTheGlobe) {
  // The sun's altitudes from the reference ephemeris of the sun's tests.
  const struct {
    const char* Name;
    double Latitude, Longitude;
    const char* When;
    bool Daylight;
  } Cases[] = {
      {"Edinburgh, midsummer 22:00 UTC (-5.6)", 55.9533, -3.1883, "2026/06/21 22:00", true},
      {"Fairbanks, equinox 06:15 UTC (-13.9)", 64.8378, -147.7164, "2026/03/20 06:15", false},
      {"Hobart, midsummer 10:00 UTC (-2.5)", -42.8821, 147.3272, "2026/12/21 10:00", true},
      {"Hobart, a winter night", -42.8821, 147.3272, "2026/06/21 14:00", false},
      {"Tromso, New Year's Eve 18:45 UTC (-31.6)", 69.6492, 18.9553, "2099/12/31 18:45", false},
  };
  const TAuroraGrid g;
  for (const auto& c : Cases)
    EXPECT_EQ(AuroraChanceAt(g, c.Latitude, c.Longitude, At(c.When)).Daylight, c.Daylight)
        << c.Name;
  const double NaN = std::numeric_limits<double>::quiet_NaN();
  for (const auto& [Lat, Lon] : {std::pair{90.5, 0.0}, {-91.0, 0.0}, {NaN, 0.0}, {0.0, NaN}}) {
    const TAuroraChance a = AuroraChanceAt(g, Lat, Lon, 0);
    EXPECT_FALSE(a.Valid) << Lat << " " << Lon;
    EXPECT_EQ(a.Horizon, 0);
  }
}
