// The forecast's age in the printed line and in the window's data panel: the same words.
#include <QLabel>

#include "tests/ui/window/UiFixture.h"
#include "ui/cli/CommandLine.h"

using namespace Main;

TEST_F(UiTest, AForecastsAgeIsTheSameInThePrintedLineAndTheWindow) {
  // 20 seconds short of four days after the forecast's issue (8 Oct 12:30). The printed line once
  // cut its hours where the window rounded to whole minutes, and said 3 days where it said 4.
  CopySet("today");
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 12, 12, 29, 40, 0);
  EXPECT_TRUE(AppMain::StatusText(::SnapshotOf(Docs, AppIni::TPlace(), Now))
                  .contains("Next 24 hours: the stored forecast is 4 days old; download again\n"));
  Clock.Set(Now, 0);
  Cycle(0);
  EXPECT_EQ(Form->findChild<QLabel*>("DataPanel")->text(), "Forecast issued 4 days ago");
}
