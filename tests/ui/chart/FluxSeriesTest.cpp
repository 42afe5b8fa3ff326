// The Long Outlook's 10.7 cm flux line: each outlook day's point on its own scale, a gap where a
// day has none, its legend below the plot, and the Detailed Forecast untouched by it.
#include <filesystem>

#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/ChartTheme.h"
#include "ui/chart/KpChart.h"

using namespace Main;

namespace {

class FluxSeries : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : Geomag::DocumentFileNames)
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/today/" + f, Dir.File(f));
    Table = Geomag::TDocumentSet(Dir.Dir()).Load().Table;
  }
  static TDateTime Noon() { return DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0); }
  Geomag::TGeomagUTCDateRec& Day(int M, int D) {
    TDateTime t = 0;
    DateTime::TryEncodeDate(2023, M, D, t);
    return Table.UTCDateTab[Table.GetDateIndex(t)];
  }
  TestUtil::TTempDir Dir;
  Geomag::TDayTable Table;
};

}  // namespace

TEST_F(FluxSeries, TheOutlooksFluxOnItsOwnScaleWithALegend) {
  // The scale: 50 sfu at Kp 0's row and 50 more at each scale line (two Kp).
  const TChartGeometry g = TChartGeometry::For(TView::Outlook, 684, 281);
  EXPECT_EQ(g.FluxY(50), g.Kp0Row());
  EXPECT_EQ(g.FluxY(100), g.KpY(2));
  EXPECT_EQ(g.FluxY(250), g.KpY(8));
  EXPECT_EQ(g.FluxY(10), g.Kp0Row());  // beyond the plot: at its edge
  EXPECT_EQ(g.FluxY(900), g.PlotTop);

  for (const TChartTheme& Theme :
       {TChartTheme::Light(0xF0F0F0), TChartTheme::Night(), TChartTheme::Red()}) {
    TKpChart Chart(684, 281, Theme);
    Day(10, 20).Flux = -1;  // a day the outlook leaves out breaks the line
    const TDrawnView v = Chart.Draw(TView::Outlook, Table, Noon(), 0);
    ASSERT_TRUE(v.Flux);
    const TBitmap& b = Chart.Picture();
    auto Centre = [&](int M, int D) {
      TDateTime t = 0;
      DateTime::TryEncodeDate(2023, M, D, t);
      return g.PositionX(static_cast<int>(t - v.UTCDateStart)) + g.BarWidth() / 2;
    };
    // Each day's point where its flux stands (9 Oct 150, 12 Oct 147, 30 Oct from the outlook).
    for (const auto& [M, D] : {std::pair{10, 9}, {10, 12}, {10, 30}}) {
      const int Flux = Day(M, D).Flux;
      ASSERT_GT(Flux, 0) << M << "-" << D;
      EXPECT_EQ(b.Pixel(Centre(M, D), g.FluxY(Flux)), Theme.Flux) << M << "-" << D;
    }
    // No line across the gap: between 19 and 21 Oct, only the line's own columns near them.
    for (int y = g.PlotTop; y < g.Kp0Row(); ++y)
      EXPECT_NE(b.Pixel(Centre(10, 20), y), Theme.Flux) << y;
    // The legend: the sample of the line on the plot's fill, then its words, left of the clock.
    const int Mid = g.ClockY() + b.TextExtent(QStringLiteral("0")).height() / 2;
    EXPECT_EQ(b.Pixel(g.PlotLeft + 4, Mid), Theme.Flux);
    EXPECT_EQ(b.Pixel(g.PlotLeft + 4, Mid - 2), Theme.FrameOutlook);
    int Ink = 0;
    for (int x = g.PlotLeft + g.Scaled(20); x < g.ClockX() - 4; ++x)
      for (int y = g.ClockY(); y < g.ClockY() + 12; ++y) Ink += b.Pixel(x, y) != Theme.Background;
    EXPECT_GT(Ink, 100);
    Day(10, 20).Flux = Day(10, 19).Flux;
  }
}

TEST_F(FluxSeries, TheDetailedForecastAndAnOutlookWithoutFluxStayAsTheyWere) {
  TKpChart With(684, 281, TChartTheme::Light(0xF0F0F0));
  TKpChart Without(684, 281, TChartTheme::Light(0xF0F0F0));
  Geomag::TDayTable NoFlux = Table;
  for (int i = 0; i < NoFlux.UTCDateCount; ++i) NoFlux.UTCDateTab[i].Flux = -1;
  With.Draw(TView::Detailed, Table, Noon(), 0);
  Without.Draw(TView::Detailed, NoFlux, Noon(), 0);
  EXPECT_EQ(With.Picture().Image(), Without.Picture().Image());
  EXPECT_FALSE(Without.Draw(TView::Outlook, NoFlux, Noon(), 0).Flux);
  With.Draw(TView::Outlook, Table, Noon(), 0);
  EXPECT_NE(With.Picture().Image(), Without.Picture().Image());
}
