// Coordinates as people write them: signed decimals, hemisphere letters, degrees and minutes.
#include <gtest/gtest.h>

#include "support/AppIni.h"

TEST(Coordinate, TheFormsPeopleWrite) {
  struct {
    const char* Text;
    bool Latitude;
    bool Ok;
    double Want;
  } const Cases[] = {
      {"-42.88", true, true, -42.88},
      {"42,88", true, true, 42.88},
      {"42.88 S", true, true, -42.88},
      {"s 42.88", true, true, -42.88},
      {"55.95N", true, true, 55.95},
      {"147\xC2\xB0 20\xE2\x80\xB2 E", false, true, 147 + 20 / 60.0},
      {"42\xC2\xB0 52\xE2\x80\xB2 48\xE2\x80\xB3 S", true, true, -(42 + 52 / 60.0 + 48 / 3600.0)},
      {"42 52.8 S", true, true, -(42 + 52.8 / 60)},
      {"3:11:18 W", false, true, -(3 + 11 / 60.0 + 18 / 3600.0)},
      {"3\xC2\xB0" "11'18\" w", false, true, -(3 + 11 / 60.0 + 18 / 3600.0)},
      {"-3 11", false, true, -(3 + 11 / 60.0)},
      {"-0 30", true, true, -0.5},
      {"42.88 E", true, false, 0},   // a longitude's letter on a latitude
      {"-42.88 S", true, false, 0},  // a sign and a letter
      {"N 42 S", true, false, 0},    // two letters
      {"42 60 N", true, false, 0},   // minutes from 0 to 59
      {"42.5 30 N", true, false, 0}, // a fraction only on the last part
      {"42 1 2 3", true, false, 0},
      {"N", true, false, 0},
      {"", true, false, 0},
      {"abc", true, false, 0},
      {"inf", true, false, 0},
  };
  for (const auto& c : Cases) {
    double v = 0;
    EXPECT_EQ(AppIni::ReadCoordinate(c.Text, c.Latitude, v), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_NEAR(v, c.Want, 1e-9) << c.Text;
    }
  }
  // The place's fields take them, with their ranges.
  AppIni::TPlace p;
  EXPECT_EQ(AppIni::ReadPlace("42.88 S", "147\xC2\xB0 20\xE2\x80\xB2 E", p), AppIni::TPlaceProblem::None);
  EXPECT_NEAR(p.Latitude, -42.88, 1e-9);
  EXPECT_EQ(AppIni::ReadPlace("91 N", "0", p), AppIni::TPlaceProblem::Latitude);
  EXPECT_EQ(AppIni::ReadPlace("0", "181 W", p), AppIni::TPlaceProblem::Longitude);
}
