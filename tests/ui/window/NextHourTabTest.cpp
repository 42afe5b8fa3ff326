// The next hour's tab: it takes the chart's place, says when the measured wind arrives, how it
// couples and the power now, moves its cursor along the trend by keyboard for screen readers,
// and is drawn in every theme's roles.
#include <QAccessible>
#include <QTest>
#include <filesystem>

#include "geomag/space/NextHour.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/chart/NextHourView.h"

using namespace Main;

namespace {

const AppIni::TPlace Tromso{true, 69.65, 18.96, "Tromsø"};

// The colours a widget shows (red in the low byte, as the themes hold them), counted.
std::map<TColor, int> Colours(QWidget& w) {
  const QImage Shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::map<TColor, int> n;
  for (int y = 0; y < Shot.height(); ++y) {
    for (int x = 0; x < Shot.width(); ++x) {
      const QRgb p = Shot.pixel(x, y);
      ++n[static_cast<TColor>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16)];
    }
  }
  return n;
}

}  // namespace

TEST_F(UiTest, TheNextHourTabTellsTheArrivalAndWalksTheTrendByKeyboard) {
  CopySet("today");
  SetPlace(Tromso);
  SetClock(2023, 10, 8, 20, 0, 0, 1);
  const std::string From = std::string(AUROSCOPE_FIXTURES) + "/nexthour/";
  std::filesystem::copy_file(From + "propagated-solar-wind-1-hour.json",
                             Dir.File(Geomag::PropagatedWindFileName));
  std::filesystem::copy_file(From + "aurora-nowcast-hemi-power.txt",
                             Dir.File(Geomag::HemiPowerFileName));
  // What an earlier download kept: the same product, so the trend holds its rows.
  ASSERT_TRUE(Geomag::KeepWindTrend(Dir.Dir()));
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Cycle(0);
  TNextHourView& View = Form->NextHourView();
  EXPECT_FALSE(View.isVisible());
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::AltModifier);
  ASSERT_TRUE(Form->NextHourShown());
  EXPECT_TRUE(View.isVisible());
  EXPECT_FALSE(Form->ChartView().isVisible());
  EXPECT_EQ(View.geometry(), Form->ChartView().geometry());
  const QStringList Lines = NextHourLines(*Form->Model().Snapshot());
  ASSERT_EQ(Lines.size(), 4);
  EXPECT_EQ(Lines[0], QStringLiteral("Bz \u221212.0 nT reaches Earth at 21:38, in 38 min"));
  EXPECT_EQ(Lines[2], QStringLiteral("Coupling 26.7 (very high)"));
  EXPECT_EQ(Lines[3], QStringLiteral("Auroral power 52 GW north \u00B7 40 GW south (20:50)"));

  // Screen readers hear the lines and the point under the cursor, which starts at the present.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&View);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Next hour"));
  EXPECT_TRUE(a->text(QAccessible::Description).startsWith(Lines.join(QLatin1Char('\n'))));
  EXPECT_TRUE(View.CursorWords().startsWith(QStringLiteral("21:00: Bz \u22122.0 nT, 420 km/s")))
      << View.CursorWords().toStdString();
  View.setFocus();
  QTest::keyClick(&View, Qt::Key_Right);
  EXPECT_TRUE(View.CursorWords().startsWith(QStringLiteral("21:05:")))
      << View.CursorWords().toStdString();
  QTest::keyClick(&View, Qt::Key_End);
  EXPECT_TRUE(View.CursorWords().startsWith(
      QStringLiteral("21:38: Bz \u221212.0 nT, 600 km/s, coupling 26.7 (very high)")))
      << View.CursorWords().toStdString();
  EXPECT_TRUE(a->text(QAccessible::Description).endsWith(View.CursorWords()));

  // Every theme paints in its own roles: its background and its text.
  for (const char* Theme : {"light", "night", "red"}) {
    SetTheme(Theme);
    Form->DisplayData();
    const TChartTheme& t = Form->Theme().Chart;
    const auto n = Colours(View);
    EXPECT_GT(n.count(t.Background) ? n.at(t.Background) : 0, 1000) << Theme;
    bool Ink = false;
    for (const auto& [c, k] : n) Ink = Ink || ContrastRatio(c, t.Background) >= 4.5;
    EXPECT_TRUE(Ink) << Theme;
  }
}
