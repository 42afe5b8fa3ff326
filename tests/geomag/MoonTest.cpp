// The moon computed locally. Reference values: Meeus's worked example 47.a (Astronomical
// Algorithms, 2nd ed.) for the geocentric position, and PyEphem 4.1.4 (Debian's python3-ephem;
// observer at sea level, pressure 0 so no refraction, the moon's centre) for the rest: the
// topocentric altitude and azimuth, ephem's `phase` as the illuminated percentage, the dark
// hours sampled every minute (sun's centre below -12°) with the share of them in which the
// moon's centre is above the horizon, and next_rising/next_setting with use_center.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "geomag/sky/Moon.h"
#include "tests/geomag/ReferencePlaces.h"

using namespace Geomag;

namespace {

// The difference of two azimuths in degrees, -180..180.
double AzimuthDifference(double a, double b) { return std::remainder(a - b, 360.0); }

// The night that begins at the place on Date (its window holds the hour after local noon).
TNight NightOf(const TPlaceAt& p, const char* Date) {
  return NextNights(p.Latitude, p.Longitude, At(Date) + 0.5 - p.Longitude / 360 + 1.0 / 24, 1)
      .at(0);
}

}  // namespace

TEST(Moon, GeocentricPositionOfMeeusExample) {
  // 1992 April 12, 0h TD; terrestrial time ran 59 s ahead of UTC then.
  const TMoonEcliptic m = MoonEcliptic(At("1992/04/11 23:59:01"));
  EXPECT_NEAR(m.Longitude, 133.162655, 0.01);
  EXPECT_NEAR(m.Latitude, -3.229126, 0.01);
  EXPECT_NEAR(m.Distance, 368409.7, 20);
}

TEST(Moon, PlaceInTheSkyAndPhaseAgainstTheReference) {
  struct {
    TPlaceAt Place;
    const char* When;
    double Altitude, Azimuth, Percent;
  } const Cases[] = {
      {Tromso, "2026/12/21 22:00:00", 42.617, 209.276, 93.02},
      {Tromso, "2026/12/24 03:30:00", 31.370, 261.588, 99.88},
      {Edinburgh, "2026/11/05 23:15:00", -34.956, 34.052, 11.18},
      {Edinburgh, "2026/03/03 20:00:00", 13.774, 104.630, 99.86},
      {Hobart, "2026/06/21 12:00:00", 19.043, 289.756, 45.83},
      {Hobart, "2026/09/26 15:45:00", 36.353, 324.819, 99.94},
      {Fairbanks, "2026/12/22 08:00:00", 50.700, 180.117, 95.34},
      {Fairbanks, "2027/02/20 10:00:00", 37.463, 187.865, 99.55},
      {Quito, "2026/08/28 04:10:00", 71.282, 120.179, 100.00},
      {Tromso, "1992/04/12 00:00:00", 13.769, 269.925, 67.87},
      {Edinburgh, "2035/10/10 02:00:00", -26.845, 276.283, 56.49},
  };
  for (const auto& c : Cases) {
    const TMoonPosition p = MoonAt(c.Place.Latitude, c.Place.Longitude, At(c.When));
    EXPECT_NEAR(p.Altitude, c.Altitude, 0.3) << c.Place.Name << " " << c.When;
    // The azimuth's error grows as the moon nears the zenith; these are all below 72°.
    EXPECT_NEAR(AzimuthDifference(p.Azimuth, c.Azimuth), 0, 0.5) << c.Place.Name << " " << c.When;
    EXPECT_GE(p.Azimuth, 0);
    EXPECT_LT(p.Azimuth, 360);
    EXPECT_NEAR(p.Illumination * 100, c.Percent, 1) << c.Place.Name << " " << c.When;
  }
}

TEST(Moon, FullAndNewMoonsOf2026) {
  // The instants of the phases (UTC, PyEphem's next_full_moon and next_new_moon, as the
  // almanacs give them to the minute).
  for (const char* Full : {"2026/01/03 10:02:51", "2026/06/29 23:56:36", "2026/12/24 01:28:09"})
    EXPECT_GT(MoonAt(0, 0, At(Full)).Illumination, 0.995) << Full;
  for (const char* New : {"2026/01/18 19:51:55", "2026/06/15 02:54:05", "2026/12/09 00:51:47"})
    EXPECT_LT(MoonAt(0, 0, At(New)).Illumination, 0.005) << New;
}

TEST(Moon, DarkHoursAgainstTheReference) {
  struct {
    TPlaceAt Place;
    const char* Date;
    double UpPercent, IlluminationPercent;
    const char* Rise;  // the first within the dark hours; nullptr: none
    const char* Set;
    bool UpAtEnd;
  } const Cases[] = {
      // The full moon of midwinter circles the sky above Tromso all night.
      {Tromso, "2026/12/21", 100.0, 93.20, nullptr, nullptr, true},
      {Tromso, "2026/12/24", 100.0, 98.73, nullptr, nullptr, true},
      {Tromso, "2027/01/05", 0.0, 3.33, nullptr, nullptr, false},
      {Edinburgh, "2026/11/05", 14.9, 10.99, "2026/11/06 04:15:19", nullptr, true},
      {Edinburgh, "2026/12/10", 0.0, 3.54, nullptr, nullptr, false},
      {Hobart, "2026/06/21", 47.2, 46.79, nullptr, "2026/06/21 13:50:45", false},
      {Fairbanks, "2026/12/21", 100.0, 95.72, nullptr, nullptr, true},
      {Fairbanks, "2027/01/10", 12.0, 11.06, nullptr, "2027/01/11 04:27:14", false},
      {Edinburgh, "2027/02/14", 78.9, 57.77, nullptr, "2027/02/15 03:47:54", false},
  };
  for (const auto& c : Cases) {
    const TNight Night = NightOf(c.Place, c.Date);
    const TMoonNight m = MoonOverNight(c.Place.Latitude, c.Place.Longitude, Night);
    ASSERT_TRUE(m.Dark) << c.Place.Name << " " << c.Date;
    EXPECT_NEAR(m.UpShare * 100, c.UpPercent, 3) << c.Place.Name << " " << c.Date;
    EXPECT_NEAR(m.Illumination * 100, c.IlluminationPercent, 1) << c.Place.Name << " " << c.Date;
    EXPECT_EQ(m.UpAtEnd, c.UpAtEnd) << c.Place.Name << " " << c.Date;
    // A rise or set to within two minutes; none where the reference has none.
    if (c.Rise != nullptr)
      EXPECT_NEAR(m.Rise, At(c.Rise), 2.0 / 1440) << c.Place.Name << " " << c.Date;
    else
      EXPECT_EQ(m.Rise, 0) << c.Place.Name << " " << c.Date;
    if (c.Set != nullptr)
      EXPECT_NEAR(m.Set, At(c.Set), 2.0 / 1440) << c.Place.Name << " " << c.Date;
    else
      EXPECT_EQ(m.Set, 0) << c.Place.Name << " " << c.Date;
  }
}

TEST(Moon, NoDarkHoursNoMoonNight) {
  // Tromso's midsummer night never gets dark.
  const TMoonNight m =
      MoonOverNight(Tromso.Latitude, Tromso.Longitude, NightOf(Tromso, "2026/06/21"));
  EXPECT_FALSE(m.Dark);
  EXPECT_EQ(m.UpShare, 0);
  EXPECT_EQ(m.Rise, 0);
  EXPECT_EQ(m.Set, 0);
}
