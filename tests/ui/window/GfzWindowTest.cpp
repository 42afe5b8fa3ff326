// GFZ Potsdam's values in the window: the read-out names their source.
#include "geomag/kp/Gfz.h"
#include "tests/ui/window/UiFixture.h"

using namespace Main;

TEST_F(UiTest, TheReadoutNamesGfzDefinitiveAndItsNowcast) {
  CopySet("today");
  std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/gfz/kp.json",
                             Docs.GfzPath(Geomag::TGfzIndex::Kp));
  Clock.Set(DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0), 0);
  Cycle(0);
  // The Detailed view begins on 7 October: 8 October's first slot is GFZ's definitive value, 9
  // October's first SWPC's prediction replaced by GFZ's nowcast, 8 October 12-15 SWPC's own.
  struct {
    int Position;
    const char* Says;
  } const Cases[] = {{8, "Kp 2.33 (2+), QUIET, GFZ definitive"},
                     {16, "Kp 2.67 (3-), QUIET, GFZ nowcast"},
                     {12, "Kp 3.67 (4-), UNSETTLED, observed"}};
  for (const auto& c : Cases) {
    const QString Name = Form->ChartView().BarName(c.Position);
    EXPECT_TRUE(Name.contains(QString::fromUtf8(c.Says))) << Name.toStdString();
  }
}
