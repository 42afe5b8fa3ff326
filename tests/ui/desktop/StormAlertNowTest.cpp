// The storm as it happens in the tray: SWPC's running Kp estimate alerts once per episode.
#include "geomag/space/NowFeed.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/desktop/StormAlert.h"
#include "ui/desktop/TrayController.h"

using namespace Main;

TEST(StormAlertNow, TheEstimateAlertsOncePerEpisode) {
  // The present slot 12-15 UTC holds SWPC's running estimate.
  auto TableWith = [](int Thirds) {
    auto r = Geomag::Rec(2023, 10, 9, {-1, -1, -1, -1, -1, -1, -1, -1}, -1);
    r.Segment[4] = static_cast<int8_t>(((Thirds + 1) / 3) | Geomag::KpEstimated);
    r.Thirds[4] = static_cast<int8_t>(Thirds | Geomag::KpEstimated);
    Geomag::TDayTable Table;
    Table.MergeDateRec(r);
    return Table;
  };
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 13, 0, 0, 0);
  Geomag::TAlertEpisode Episode;
  const Geomag::TAlertRule Rule;
  const auto Step = Episode.Check(Rule, TableWith(19), {}, Now);
  ASSERT_EQ(Step.Action, Geomag::TNoticeAction::Popup);
  const TNotification Note = StormNotification(*Step.Content.Storm, Rule, QString(), 0);
  EXPECT_EQ(Note.Summary, "Geomagnetic storm G2 now");
  EXPECT_EQ(Note.Body, "Kp 6.33 (6+) estimated now: STORM G2");
  // The same level a minute later: nothing more.
  EXPECT_EQ(Episode.Check(Rule, TableWith(18), {}, Now + 1.0 / 1440).Action,
            Geomag::TNoticeAction::None);
}
