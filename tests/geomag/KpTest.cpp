// The Kp value and slot types, and the storm episode that notifies once per storm, across
// restarts too.
#include <gtest/gtest.h>

#include "geomag/kp/Kp.h"
#include "geomag/space/StormEpisode.h"

using namespace Geomag;

TEST(Kp, FromTheTableBytes) {
  struct {
    const char* Name;
    int KpByte, ThirdsByte;
    bool Has;
    int Thirds, Whole;
    TKpKind Kind;
    const char *Notation, *Class;
  } const Cases[] = {
      {"predicted 4.67", 5 | KpPredicted, 14 | KpPredicted, true, 14, 5, TKpKind::Predicted, "5-",
       "STORM G1"},
      {"estimated 6.33", 6 | KpEstimated, 19 | KpEstimated, true, 19, 6, TKpKind::Estimated, "6+",
       "STORM G2"},
      {"older whole form", 4, -1, true, 12, 4, TKpKind::Observed, "4o", "UNSETTLED"},
      {"quiet", 0, 1, true, 1, 0, TKpKind::Observed, "0+", "QUIET"},
      {"no value", KpNone, KpNone, false, -1, -1, TKpKind::Observed, "-", "-"},
      {"whole Kp beyond 9", 12, 36, false, -1, -1, TKpKind::Observed, "-", "-"},
  };
  for (const auto& c : Cases) {
    const TKp k = TKp::FromTable(c.KpByte, c.ThirdsByte);
    EXPECT_EQ(k.Has(), c.Has) << c.Name;
    EXPECT_EQ(k.Thirds(), c.Thirds) << c.Name;
    EXPECT_EQ(k.Whole(), c.Whole) << c.Name;
    if (c.Has) {
      EXPECT_EQ(k.Kind(), c.Kind) << c.Name;
    }
    EXPECT_EQ(k.Notation(), c.Notation) << c.Name;
    EXPECT_EQ(k.ClassText(), c.Class) << c.Name;
  }
  EXPECT_DOUBLE_EQ(TKp::FromThirds(14, TKpKind::Predicted).Value(), 4.67);
  EXPECT_EQ(TKp::FromThirds(28, TKpKind::Observed), TKp());
  EXPECT_EQ(TKp::FromThirds(27, TKpKind::Observed).StormLevel(), 5);
}

TEST(Kp, SlotsOfInstantsAndSteps) {
  const TDateTime Day = DateTime::EncodeDateTime(2026, 12, 31, 0, 0, 0, 0);
  EXPECT_EQ(TSlot::Of(Day + 22.5 / 24), (TSlot{Day, 7}));
  EXPECT_EQ(TSlot::Of(Day), (TSlot{Day, 0}));
  EXPECT_EQ(TSlot::Of(Day + 3.0 / 24), (TSlot{Day, 1}));  // a slot's start belongs to it
  EXPECT_EQ((TSlot{Day, 7}).Next(), (TSlot{Day + 1, 0}));
  EXPECT_EQ((TSlot{Day, 0}).Next(-1), (TSlot{Day - 1, 7}));
  EXPECT_EQ((TSlot{Day, 2}).Next(-19), (TSlot{Day - 3, 7}));
  EXPECT_DOUBLE_EQ((TSlot{Day, 7}).End(), Day + 1);
  EXPECT_EQ((TSlot{Day, 7}).HoursText(), "21-00");
}

TEST(StormEpisode, TheRuleFromTheSettings) {
  struct {
    const char* Name;
    int AlertKp, PlaceThirds;
    bool DarkOnly;
    int Threshold;
    bool ForPlace, CountsDarkOnly;
  } const Cases[] = {
      {"no place, default", -1, -1, true, 5, false, false},
      {"Edinburgh decides", -1, 13, true, 5, true, true},
      {"a polar place: at least Kp 1", -1, 0, false, 1, true, false},
      {"the user's own Kp", 6, 13, true, 6, false, false},
      {"never", 0, 13, true, 0, false, false},
  };
  for (const auto& c : Cases) {
    const TAlertRule r = TAlertRule::From(c.AlertKp, c.PlaceThirds, 24, c.DarkOnly, 55.95, -3.19);
    EXPECT_EQ(r.ThresholdKp, c.Threshold) << c.Name;
    EXPECT_EQ(r.ForPlace, c.ForPlace) << c.Name;
    EXPECT_EQ(r.DarkOnly, c.CountsDarkOnly) << c.Name;
  }
}
