// The aurora map's tab in the window: it takes the chart's place and leaves the rest; the map
// rendered for the README.
#include <QAccessible>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraChance.h"
#include "geomag/sky/Sun.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/chart/AuroraMapView.h"

using namespace Main;

namespace {

const AppIni::TPlace Tromso{true, 69.65, 18.96, "Tromsø"};

// 62 % at 65 N 100 W and 61 % on the points around it, 3 % (too little to draw) around
// 72 N 20 E, and 40 % at 65 S 140 E with 39 % around it; nothing elsewhere.
int Spots(int Lon, int Lat) {
  auto Near = [&](int L, int B) { return std::abs(Lon - L) <= 1 && std::abs(Lat - B) <= 1; };
  const bool Peak = (Lon == 260 && Lat == 65) || (Lon == 140 && Lat == -65);
  return Near(260, 65) ? 61 + Peak : Near(20, 72) ? 3 : Near(140, -65) ? 39 + Peak : 0;
}

}  // namespace

TEST_F(UiTest, TheMapTabTakesTheChartsPlaceAndLeavesTheRest) {
  CopySet("today");
  SetPlace(Tromso);
  SetClock(2023, 10, 9, 19, 30, 0, 0);
  TestUtil::WriteFile(Docs.AuroraPath(),
                      AuroraGridText(Spots, "2023-10-09T19:25:00Z", "2023-10-09T20:05:00Z"));
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Cycle(0);
  const QImage Chart = Form->Chart().Picture().Image().copy();
  const QImage Sign = Form->PresentKp().Picture().Image().copy();
  const QString Label = Form->findChild<QLabel*>("KpLabel")->text(), Line = Status();
  TAuroraMapView& Map = Form->AuroraMap();
  EXPECT_FALSE(Map.isVisible());
  EXPECT_EQ(Map.Draws(), 0);  // drawn only when seen
  // Alt+R: the map in the chart view's place; everything else stays.
  QTest::keyClick(Form.get(), Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(Form->MapShown());
  EXPECT_TRUE(Map.isVisible());
  EXPECT_FALSE(Form->ChartView().isVisible());
  EXPECT_EQ(Map.geometry(), Form->ChartView().geometry());
  EXPECT_EQ(Status(), Line);
  EXPECT_EQ(Form->findChild<QLabel*>("KpLabel")->text(), Label);
  EXPECT_EQ(Form->PresentKp().Picture().Image(), Sign);
  EXPECT_EQ(Form->Chart().Picture().Image(), Chart);
  EXPECT_TRUE(Map.accessibleDescription().startsWith(
      "Aurora map of the northern hemisphere: strongest 62% near 65° N 100° W. View line at 59° "
      "N. At your place:"))
      << Map.accessibleDescription().toStdString();
  QAccessibleInterface* Seen = QAccessible::queryAccessibleInterface(&Map);
  ASSERT_NE(Seen, nullptr);
  EXPECT_EQ(Seen->role(), QAccessible::Graphic);
  EXPECT_EQ(Seen->text(QAccessible::Name), "Aurora map");
  EXPECT_EQ(Seen->text(QAccessible::Description), Map.accessibleDescription());
  // Painted from the kept picture: one drawing per snapshot and size.
  QCoreApplication::processEvents();
  Map.repaint();
  Map.repaint();
  EXPECT_EQ(Map.Draws(), 1);
  EXPECT_EQ(Map.Picture().size(), Map.size());
  Form->resize(DesignedClient + QSize(100, 60));
  QCoreApplication::processEvents();
  Map.repaint();
  EXPECT_EQ(Map.Draws(), 2);
  EXPECT_EQ(Map.Picture().size(), Map.size());
  // A new theme draws anew in its colours.
  SetTheme("night");
  Map.repaint();
  EXPECT_EQ(Map.Draws(), 3);
  EXPECT_EQ(FromQColor(Map.Picture().pixelColor(2, 2)), TChartTheme::Night().Background);
  // Back to the chart: its picture as it was.
  SetTheme("system");
  Form->resize(DesignedClient);
  QTest::keyClick(Form.get(), Qt::Key_D, Qt::AltModifier);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form->MapShown());
  EXPECT_FALSE(Map.isVisible());
  EXPECT_TRUE(Form->ChartView().isVisible());
  EXPECT_EQ(Form->View(), TView::Detailed);
  EXPECT_EQ(Form->Chart().Picture().Image(), Chart);
}

TEST_F(UiTest, RenderTheAuroraMapForTheReadme) {
  // An oval around the dipole's pole, stronger toward dusk, read from the stored file as the
  // program reads it; the evening of the "today" documents, at Tromsø.
  auto Oval = [](int Lon, int Lat) {
    const double m = std::fabs(Geomag::GeomagneticLatitude(Lat, Lon));
    const double Dusk = 1 + 0.3 * std::cos((Lon - 100) * 3.14159265 / 180);
    const double v = 70 * Dusk * std::exp(-std::pow((m - 63) / 4.5, 2));
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 100.0)));
  };
  TestUtil::WriteFile(Docs.AuroraPath(),
                      AuroraGridText(Oval, "2023-10-09T19:20:00Z", "2023-10-09T20:00:00Z"));
  CopySet("today");
  SetPlace(Tromso);
  SetClock(2023, 10, 9, 19, 30, 0, 2);
  Form->show();
  Form->SelectMapQuiet();
  Form->DisplayData();
  QCoreApplication::processEvents();
  const QImage Shot = Form->grab().toImage();
  ASSERT_EQ(Shot.size(), DesignedClient);
  EXPECT_TRUE(Form->AuroraMap().isVisible());
  EXPECT_TRUE(Form->AuroraMap().accessibleDescription().contains("At your place"));
  const char* Env = std::getenv("AUROSCOPE_RENDER_DOCS");
  const QString Out =
      Env != nullptr ? QString::fromLocal8Bit(Env) : QString::fromStdString(Dir.Dir());
  ASSERT_TRUE(Shot.save(Out + "/aurora-map.png"));
}
