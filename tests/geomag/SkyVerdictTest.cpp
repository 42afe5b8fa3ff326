// A night's go, maybe or no from its dark hours, Kp, clouds and moon, case by case against the
// rule table in geomag/sky/SkyVerdict.h.
#include <gtest/gtest.h>

#include <string>

#include "geomag/sky/SkyVerdict.h"

using namespace Geomag;

namespace {

// Clouds: Mean < 0 unknown; Clear hours of the longest clear stretch (0: none).
TCloudNight Clouds(int Mean, double Clear) {
  TCloudNight c;
  if (Mean < 0) return c;
  c.Known = true;
  c.MeanPercent = Mean;
  if (Clear > 0) {
    c.HasClear = true;
    c.ClearFrom = 46373.9;
    c.ClearTo = c.ClearFrom + Clear / 24;
  }
  return c;
}

TMoonNight Moon(double Illumination, double UpShare) {
  TMoonNight m;
  m.Dark = true;
  m.Illumination = Illumination;
  m.UpShare = UpShare;
  return m;
}

std::string Names(const std::vector<TSkyReason>& Reasons) {
  std::string s;
  for (auto r : Reasons) s += std::string(s.empty() ? "" : " ") + SkyReasonName(r);
  return s;
}

}  // namespace

TEST(SkyVerdict, RuleTable) {
  // Tromso-like needs: overhead Kp 3 (9 thirds), on the horizon Kp 1+ (4 thirds).
  const TMoonNight NewMoon = Moon(0.02, 0.0), FullMoonUp = Moon(0.98, 1.0),
                   FullMoonLow = Moon(0.98, 0.5), GibbousUp = Moon(0.70, 0.9);
  struct {
    const char* Name;
    bool Dark;
    TSkyKp Kp;
    TCloudNight Clouds;
    TMoonNight Moon;
    TSky Want;
    const char* Reasons;
  } const Cases[] = {
      {"no dark hours", false, {27, 9, 4, 90}, Clouds(0, 8), NewMoon, TSky::No, "no-dark-hours"},
      {"strong and clear",
       true,
       {12, 9, 4, -1},
       Clouds(10, 8),
       NewMoon,
       TSky::Go,
       "kp-overhead clear-stretch"},
      {"weak, clouds unknown",
       true,
       {4, 9, 4, -1},
       Clouds(-1, 0),
       NewMoon,
       TSky::Go,
       "kp-horizon clouds-unknown"},
      {"below the horizon need",
       true,
       {3, 9, 4, -1},
       Clouds(0, 8),
       NewMoon,
       TSky::No,
       "kp-below-horizon clear-stretch"},
      {"need beyond Kp 9",
       true,
       {27, -1, -1, -1},
       Clouds(0, 8),
       NewMoon,
       TSky::No,
       "kp-below-horizon clear-stretch"},
      {"no forecast",
       true,
       {-1, 9, 4, -1},
       Clouds(0, 8),
       NewMoon,
       TSky::Unknown,
       "kp-unknown clear-stretch"},
      {"no forecast, but the grid's chance",
       true,
       {-1, 9, 4, 30},
       Clouds(0, 8),
       NewMoon,
       TSky::Maybe,
       "kp-unknown clear-stretch"},
      {"no forecast under overcast",
       true,
       {-1, 9, 4, -1},
       Clouds(95, 0),
       NewMoon,
       TSky::No,
       "kp-unknown overcast"},
      {"overcast", true, {15, 9, 4, -1}, Clouds(95, 0), NewMoon, TSky::No, "kp-overhead overcast"},
      {"overcast but for an hour",
       true,
       {15, 9, 4, -1},
       Clouds(90, 1),
       NewMoon,
       TSky::Maybe,
       "kp-overhead short-clear"},
      {"just under overcast",
       true,
       {15, 9, 4, -1},
       Clouds(89, 0),
       NewMoon,
       TSky::Maybe,
       "kp-overhead cloudy"},
      {"clear for two hours exactly",
       true,
       {15, 9, 4, -1},
       Clouds(60, 2),
       NewMoon,
       TSky::Go,
       "kp-overhead clear-stretch"},
      {"clear for under two hours",
       true,
       {15, 9, 4, -1},
       Clouds(60, 1.9),
       NewMoon,
       TSky::Maybe,
       "kp-overhead short-clear"},
      {"weak under a full moon up all night",
       true,
       {6, 9, 4, -1},
       Clouds(5, 9),
       FullMoonUp,
       TSky::Maybe,
       "kp-horizon clear-stretch bright-moon"},
      {"strong under a full moon",
       true,
       {9, 9, 4, -1},
       Clouds(5, 9),
       FullMoonUp,
       TSky::Go,
       "kp-overhead clear-stretch bright-moon"},
      {"full moon up half the night",
       true,
       {6, 9, 4, -1},
       Clouds(5, 9),
       FullMoonLow,
       TSky::Go,
       "kp-horizon clear-stretch"},
      {"moon 70 % lit",
       true,
       {6, 9, 4, -1},
       Clouds(5, 9),
       GibbousUp,
       TSky::Go,
       "kp-horizon clear-stretch"},
      {"low chance",
       true,
       {12, 9, 4, 5},
       Clouds(5, 9),
       NewMoon,
       TSky::Maybe,
       "kp-overhead clear-stretch low-chance"},
      {"chance at the bar",
       true,
       {12, 9, 4, 10},
       Clouds(5, 9),
       NewMoon,
       TSky::Go,
       "kp-overhead clear-stretch"},
      {"thirds out of range",
       true,
       {40, 9, 4, -1},
       Clouds(5, 9),
       NewMoon,
       TSky::Unknown,
       "kp-unknown clear-stretch"},
  };
  for (const auto& c : Cases) {
    const TSkyVerdict v = JudgeSky(c.Dark, c.Kp, c.Clouds, c.Moon);
    EXPECT_STREQ(SkyText(v.Verdict), SkyText(c.Want)) << c.Name;
    EXPECT_EQ(Names(v.Reasons), c.Reasons) << c.Name;
  }
}
