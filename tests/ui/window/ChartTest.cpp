// The chart, pixel for pixel against its geometry, for both views.
#include <QImage>

#include "tests/ui/window/UiFixture.h"
#include "ui/words/KpText.h"

using namespace Main;

namespace {

constexpr TColor Detailed = FrameColorDetailed, Outlook = FrameColorOutlook;

// The hatch of the bar patterns: x + y leaving 0, 6 or 7 modulo 8, except the lines' end
// points in the top row.
bool Hatched(int X, int Y) {
  const int m = (X + Y) % 8;
  return (m == 0 || m == 6 || m == 7) && !(Y == 0 && X % 8 == 0);
}

}  // namespace

TEST_F(UiTest, BarPatternsFollowTheHatchRule) {
  const TBitmap& b = Form->Chart().BarPatterns();
  ASSERT_EQ(b.Width(), 48);
  ASSERT_EQ(b.Height(), 224);
  for (int y = 0; y < 224; ++y) {
    for (int x = 0; x < 48; ++x) {
      const int c = x / 16;
      const TColor Base = (x % 16) < 13 ? KpClassColorTab[c] : Outlook;
      ASSERT_EQ(b.Pixel(x, y), Hatched(x, y) ? HatchColor : Base) << x << "," << y;
    }
  }
}

TEST_F(UiTest, DetailedViewGeometry) {
  CopySet("today");
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  EXPECT_EQ(Status(), "");
  const TColor Bg = Form->Chart().Theme().Background;
  // Frame outline and fill; background outside it.
  for (int y : {31, 100, 255}) EXPECT_EQ(Px(31, y), Black) << y;
  for (int y : {31, 100, 255}) EXPECT_EQ(Px(671, y), Black) << y;
  for (int x : {31, 300, 671}) EXPECT_EQ(Px(x, 31), Black) << x;
  for (int x : {31, 300, 671}) EXPECT_EQ(Px(x, 255), Black) << x;
  EXPECT_EQ(Px(30, 100), Bg);
  EXPECT_EQ(Px(672, 100), Bg);
  EXPECT_EQ(Px(100, 256), Bg);
  EXPECT_EQ(Px(46, 40), Detailed);
  // Scale lines in a gap column, the rows beside them frame fill.
  for (int k = 0; k <= 8; k += 2) {
    EXPECT_EQ(Px(46, 250 - 24 * k), Black) << k;
    EXPECT_EQ(Px(46, 251 - 24 * k), Detailed) << k;
  }
  // Division lines at local midnights (UTC): x 159, 287, 415, 543, 671; not at 31.
  for (int x : {159, 287, 415, 543, 671}) EXPECT_EQ(Px(x, 33), Black) << x;
  EXPECT_EQ(Px(158, 33), Detailed);
  EXPECT_EQ(Px(160, 33), Detailed);
  // Observed bars of 7 Oct: slot 0 Kp 4 (yellow), slot 3 Kp 0 (green, five rows high).
  EXPECT_EQ(Px(32, 154), 0x00FFFFu);
  EXPECT_EQ(Px(44, 254), 0x00FFFFu);
  EXPECT_EQ(Px(45, 160), Detailed);
  EXPECT_EQ(Px(32, 153), Detailed);
  EXPECT_EQ(Px(80, 250), 0x00FF00u);
  EXPECT_EQ(Px(92, 254), 0x00FF00u);
  EXPECT_EQ(Px(80, 249), Detailed);
  // Predicted 4.67 (Kp 5) of 9 Oct, slot 6 (position 22): 14 thirds, 8 rows each, so from row
  // 250 - 112 = 138; the top of the red column of the patterns.
  for (int dy = 0; dy < 117; ++dy) {
    for (int dx = 0; dx < 13; ++dx) {
      ASSERT_EQ(Px(384 + dx, 138 + dy), Form->Chart().BarPatterns().Pixel(32 + dx, dy))
          << dx << "," << dy;
    }
  }
  EXPECT_EQ(Px(384, 137), Detailed);
  // 11 Oct has only the outlook's maximum: no three-hour bars.
  for (int Pos = 32; Pos < 40; ++Pos) EXPECT_EQ(Px(32 + 16 * Pos + 6, 254), Detailed) << Pos;
  // The now marker at 12:00 UTC: (352, 16, 354, 268).
  for (int y : {16, 100, 267}) {
    EXPECT_EQ(Px(352, y), NowMarkerColor) << y;
    EXPECT_EQ(Px(353, y), NowMarkerColor) << y;
  }
  EXPECT_EQ(Px(354, 100), Detailed);
  EXPECT_NE(Px(352, 268), NowMarkerColor);
  // The UTC clock text below the frame, from x 548.
  bool Ink = false;
  for (int y = 266; y < 281; ++y)
    for (int x = 548; x < 684; ++x) Ink = Ink || Px(x, y) == Black;
  EXPECT_TRUE(Ink);
}

TEST_F(UiTest, DivisionLinesFollowTheLocalOffset) {
  CopySet("today");
  struct {
    double Hours;
    std::vector<int> Lines;
    std::vector<int> NoLines;
  } const Cases[] = {{-5, {57, 185, 313, 441, 569}, {159, 287}},
                     {2, {149, 277, 405, 533, 661}, {159, 21}},
                     {0, {159, 287, 415, 543, 671}, {57, 149}}};
  for (const auto& c : Cases) {
    SetClock(2023, 10, 9, 0, 0, 0, c.Hours);
    Cycle(0);
    for (int x : c.Lines) EXPECT_EQ(Px(x, 33), Black) << c.Hours << " h, x " << x;
    for (int x : c.NoLines) EXPECT_NE(Px(x, 33), Black) << c.Hours << " h, x " << x;
    // The marker at 00:00 UTC stands on the start of today.
    EXPECT_EQ(Px(288, 100), NowMarkerColor) << c.Hours;
    EXPECT_EQ(Px(289, 100), NowMarkerColor) << c.Hours;
  }
}

TEST_F(UiTest, LongOutlookViewGeometry) {
  CopySet("today");
  Cycle(1);
  ASSERT_TRUE(Form->ShowsData());
  // Last day 4 Nov 2023: the view starts on Tuesday 26 Sep; Mondays from 2 Oct.
  EXPECT_EQ(Form->ChartView().UTCDateStart(), DateTime::EncodeDateTime(2023, 9, 26, 0, 0, 0, 0));
  EXPECT_EQ(Px(100, 40), Outlook);
  for (int x : {127, 239, 351, 463, 575}) EXPECT_EQ(Px(x, 33), Black) << x;
  // Each day's bar: observed maxima plain, predicted ones from the patterns.
  const Geomag::TDayTable g = Docs.Load().Table;
  const TChartGeometry Geometry = Form->Chart().Geometry(TView::Outlook);
  auto FluxRow = [&](int i) {
    const int32_t Ndx = g.GetDateIndex(Form->ChartView().UTCDateStart() + i);
    return Ndx >= 0 && g.UTCDateTab[Ndx].Flux >= 0 ? Geometry.FluxY(g.UTCDateTab[Ndx].Flux) : -1;
  };
  for (int i = 0; i < 40; ++i) {
    const int V = g.GetMaxKp(g.GetDateIndex(Form->ChartView().UTCDateStart() + i));
    const int x = 32 + 16 * i;
    if (V < 0) {
      EXPECT_EQ(Px(x + 6, 254), Outlook) << i;
      continue;
    }
    const int K = V & 63;
    const int T = g.GetMaxKpThirds(g.GetDateIndex(Form->ChartView().UTCDateStart() + i)) & 63;
    const int Top = 250 - 8 * T;  // the height in thirds, the colour by the whole Kp
    // The outlook's flux line runs over the bars, from the day before's point to the day's: a
    // bar's top-left pixel within its rows is the line's.
    const int From = FluxRow(i - 1), To = FluxRow(i);
    if (From >= 0 && To >= 0 && std::min(From, To) <= Top && Top <= std::max(From, To) &&
        Px(x, Top) == Form->Chart().Theme().Flux)
      continue;
    if (V < 64) {
      EXPECT_EQ(Px(x, Top), KpColorTab[K]) << i;
      EXPECT_EQ(Px(x + 12, 254), KpColorTab[K]) << i;
    } else {
      EXPECT_EQ(Px(x, Top),
                Form->Chart().BarPatterns().Pixel(16 * static_cast<int>(Geomag::KpClassOf(K)), 0))
          << i;
      EXPECT_EQ(Px(x + 12, 254), Form->Chart().BarPatterns().Pixel(
                                     16 * static_cast<int>(Geomag::KpClassOf(K)) + 12, 4 + 8 * T))
          << i;
    }
    EXPECT_NE(Px(x, Top - 1), KpColorTab[K]) << i;
  }
  // Now, 9 Oct 12:00: day 13 of the view, half way: X = 32 + 208 + 8 = 248.
  EXPECT_EQ(Px(248, 100), NowMarkerColor);
  EXPECT_EQ(Px(249, 100), NowMarkerColor);
}

namespace {

// Observed 29 Jul, 30 Jul and 1 Aug 2017 (31 Jul left out), and a forecast of three days from
// ForecastIssue on; an outlook without data lines.
void WriteGapSet(const TestUtil::TTempDir& Dir, const char* ForecastIssue) {
  const char* Mid = "   5  1 1 2 2 1 1 1 1     3  0 1 1 2 0 0 0 0     6";
  TestUtil::WriteFile(Dir.File("GMHistory.txt"), std::string(":Product: Daily\n2017 07 29") + Mid +
                                                     "  1 1 1 1 1 1 1 1\n" + "2017 07 30" + Mid +
                                                     "  2 2 2 2 2 2 2 2\n" + "2017 08 01" + Mid +
                                                     "  4 4 4 4 4 4 4 4\n");
  std::string Forecast =
      std::string(":Product: 3-Day Forecast\n:Issued: ") + ForecastIssue + " 0030 UTC\n\n";
  for (const char* Label :
       {"00-03UT", "03-06UT", "06-09UT", "09-12UT", "12-15UT", "15-18UT", "18-21UT", "21-00UT"})
    Forecast += std::string(Label) + "       3.00         3.00         3.00\n";
  TestUtil::WriteFile(Dir.File("GMForecast.txt"), Forecast);
  TestUtil::WriteFile(Dir.File("GMOutlook.txt"),
                      ":Product: 27DO\n:Issued: 2017 Aug 02 0030 UTC\n# no data lines\n");
}

}  // namespace

TEST_F(UiTest, BarsArePlacedByDateAcrossAGap) {
  WriteGapSet(Dir, "2017 Aug 02");
  SetClock(2017, 7, 31, 6, 0, 0, 0);  // start day 29 Jul
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  auto Bottom = [this](int Pos) { return Px(32 + 16 * Pos + 6, 254); };
  EXPECT_EQ(Bottom(0), 0x00FF00u);  // 29 Jul, Kp 1
  EXPECT_EQ(Bottom(8), 0x00FF00u);  // 30 Jul, Kp 2
  EXPECT_EQ(Bottom(16), Detailed);  // 31 Jul is missing: no bar
  EXPECT_EQ(Bottom(23), Detailed);
  EXPECT_EQ(Px(32 + 16 * 24, 154), 0x00FFFFu);  // 1 Aug, Kp 4, at its own date
  EXPECT_NE(Bottom(32), Detailed);              // 2 Aug, predicted 3
}

TEST_F(UiTest, LongOutlookWeekLinesForAugust2017) {
  WriteGapSet(Dir, "2017 Jul 31");  // last day Wednesday 2 Aug
  SetClock(2017, 8, 2, 12, 0, 0, 0);
  Cycle(1);
  ASSERT_TRUE(Form->ShowsData());
  EXPECT_EQ(Form->ChartView().UTCDateStart(), DateTime::EncodeDateTime(2017, 6, 24, 0, 0, 0, 0));
  for (int x : {63, 175, 287, 399, 511, 623}) EXPECT_EQ(Px(x, 33), Black) << x;
  // The start day (24 Jun) is not in the table: the days that are (29 Jul on) still stand at
  // their dates.
  for (int i = 0; i < 35; ++i) EXPECT_EQ(Px(32 + 16 * i + 6, 254), Outlook) << i;
  for (int i = 35; i < 40; ++i) EXPECT_NE(Px(32 + 16 * i + 6, 254), Outlook) << i;
  EXPECT_EQ(Px(32 + 16 * 39 + 8, 100), NowMarkerColor);
}

TEST_F(UiTest, AMissingStartDayLeavesOnlyThatDayEmpty) {
  CopySet("today");
  SetClock(2023, 9, 10, 12, 0, 0, 0);  // start day 8 Sep, before the first record (9 Sep)
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  for (int Pos = 0; Pos < 8; ++Pos) EXPECT_EQ(Px(32 + 16 * Pos + 6, 254), Detailed) << Pos;
  // 9 Sep, slot 0: observed 3.33, green, 10 thirds high.
  EXPECT_EQ(Px(32 + 128, 250 - 80), 0x00FF00u);
  EXPECT_EQ(Px(32 + 128, 249 - 80), Detailed);
  for (int Pos = 8; Pos < 40; ++Pos) EXPECT_NE(Px(32 + 16 * Pos + 6, 254), Detailed) << Pos;
  EXPECT_EQ(Px(352, 100), NowMarkerColor);
}

TEST_F(UiTest, BarsStandAtTheirThirds) {
  // Observed 0.33 and 4.67 on 8 Jul 2017; the forecast's 4.67 predicted on 10 Jul.
  const char* Mid = "   5  1 1 2 2 1 1 1 1     3  0 1 1 2 0 0 0 0     6";
  TestUtil::WriteFile(Dir.File("GMHistory.txt"),
                      std::string(":Product: Daily\n2017 07 08") + Mid +
                          "   0.33  4.67  1.00  1.00  1.00  1.00  1.00  1.00\n");
  std::string Forecast = ":Product: 3-Day Forecast\n:Issued: 2017 Jul 09 0030 UTC\n\n";
  for (const char* Label :
       {"00-03UT", "03-06UT", "06-09UT", "09-12UT", "12-15UT", "15-18UT", "18-21UT", "21-00UT"})
    Forecast += std::string(Label) + "       3.00         4.67         3.00\n";
  TestUtil::WriteFile(Dir.File("GMForecast.txt"), Forecast);
  TestUtil::WriteFile(Dir.File("GMOutlook.txt"), ":Product: 27DO\n:Issued: 2017 Jul 09 0030 UTC\n");
  SetClock(2017, 7, 10, 12, 0, 0, 0);  // start day 8 Jul
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  // 0.33 at position 0: one third, 8 rows above the Kp 0 row, green.
  EXPECT_EQ(Px(32, 242), 0x00FF00u);
  EXPECT_EQ(Px(44, 254), 0x00FF00u);
  EXPECT_EQ(Px(32, 241), Detailed);
  EXPECT_EQ(Px(45, 242), Detailed);
  // 4.67 at position 1: 14 thirds, from row 138, red (the class of Kp 5), 4 2/3 units high.
  EXPECT_EQ(Px(48, 138), 0x0010E0u);
  EXPECT_EQ(Px(60, 254), 0x0010E0u);
  EXPECT_EQ(Px(48, 137), Detailed);
  // Predicted 4.67 on 10 Jul (position 16): the red pattern's top 117 rows from row 138.
  for (int dy = 0; dy < 117; ++dy)
    for (int dx = 0; dx < 13; ++dx)
      ASSERT_EQ(Px(32 + 256 + dx, 138 + dy), Form->Chart().BarPatterns().Pixel(32 + dx, dy))
          << dx << "," << dy;
  EXPECT_EQ(Px(32 + 256, 137), Detailed);
  // Scale lines between bars are where they were.
  EXPECT_EQ(Px(46, 154), Black);
}

TEST_F(UiTest, FailedCycleShowsBackgroundOnly) {
  CopySet("today");
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  const QString Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"))->text();
  const QImage Sign = Form->PresentKp().Picture().Image().copy();
  const TDateTime Start = Form->ChartView().UTCDateStart();
  ASSERT_TRUE(Form->Timers().MinuteArmed());
  WriteUnreadableSet();
  Cycle(0);
  EXPECT_FALSE(Form->ShowsData());
  EXPECT_FALSE(Form->Timers().MinuteArmed());
  EXPECT_EQ(Status(), "Error processing data");
  const TColor Bg = Form->Chart().Theme().Background;
  for (int y = 0; y < 281; ++y)
    for (int x = 0; x < 684; ++x) ASSERT_EQ(Px(x, y), Bg) << x << "," << y;
  EXPECT_EQ(Form->findChild<QLabel*>(QStringLiteral("KpLabel"))->text(), Label);
  EXPECT_EQ(Form->PresentKp().Picture().Image(), Sign);
  EXPECT_EQ(Form->ChartView().UTCDateStart(), Start);
}

TEST_F(UiTest, RenderBothViewsForTheReadme) {
  // The README's pictures: written to AUROSCOPE_RENDER_DOCS when it names a folder (the docs/
  // folder to refresh them), else to the test's temporary folder.
  const char* Env = std::getenv("AUROSCOPE_RENDER_DOCS");
  const QString Out =
      Env != nullptr ? QString::fromLocal8Bit(Env) : QString::fromStdString(Dir.Dir());
  CopySet("today");
  SetClock(2023, 10, 9, 14, 5, 0, 2);
  Form->show();
  for (const auto& [Tab, Name] : {std::pair{0, "detailed-forecast.png"}, {1, "long-outlook.png"}}) {
    Cycle(Tab);
    QCoreApplication::processEvents();  // the status bar lays out its panel
    const QImage Shot = Form->grab().toImage();
    ASSERT_EQ(Shot.size(), QSize(689, 366));
    // The chart paint box sits at (2, 60) in the window: its frame's corner is there too.
    EXPECT_EQ(FromQColor(Shot.pixelColor(2 + 31, 60 + 31)), Black) << Name;
    ASSERT_TRUE(Shot.save(Out + "/" + Name)) << Name;
  }
  // The night theme, for the README too.
  SetTheme("night");
  Cycle(0);
  QCoreApplication::processEvents();
  const QImage Night = Form->grab().toImage();
  EXPECT_EQ(FromQColor(Night.pixelColor(2 + 31, 60 + 31)), TChartTheme::Night().Text);
  ASSERT_TRUE(Night.save(Out + "/night-theme.png"));
}

TEST_F(UiTest, DaysTheForecastNoLongerCoversHintAtTheOutlook) {
  // Four days after the forecast was issued the Detailed view's last days have no slot values;
  // the outlook's daily value is hinted there as a faint dotted line, and said by the bars.
  CopySet("today");
  Clock.Set(Docs.Load().ForecastIssued() + 4, 0);
  Cycle(0);
  const TChartGeometry g = Form->Chart().Geometry(TView::Detailed);
  const Geomag::TDayTable& Table = Form->Model().Snapshot()->Table();
  int Hinted = 0;
  for (int d = 0; d < 5; ++d) {
    const TDateTime Day = Form->ChartView().UTCDateStart() + d;
    const Geomag::TKp Hint = Geomag::OutlookHintAt(Table, Table.GetDateIndex(Day));
    const int Row = g.ThirdsY(std::max(Hint.Thirds(), 0));
    const int Left = g.PositionX(8 * d);
    const QString Name = Form->ChartView().BarName(8 * d + 3);
    if (!Hint.Has()) {
      EXPECT_FALSE(Name.contains("outlook")) << Name.toStdString();
      continue;
    }
    ++Hinted;
    const TColor c = Form->Chart().Theme().KpColor(Hint.Whole());
    const TColor f = Form->Chart().Theme().FrameDetailed;
    TColor Want = 0;
    for (int Shift : {0, 8, 16})
      Want |= ((((c >> Shift) & 0xFF) + ((f >> Shift) & 0xFF)) / 2) << Shift;
    EXPECT_EQ(Px(Left, Row), Want) << "day " << d;
    EXPECT_EQ(Px(Left + 1, Row - 1), Want) << "day " << d;
    EXPECT_NE(Px(Left + 2, Row), Want) << "dotted, day " << d;
    EXPECT_TRUE(Name.contains("no forecast; the outlook gives Kp " + KpValueText(Hint)))
        << Name.toStdString();
  }
  EXPECT_GE(Hinted, 2);
  // A forecast that still reaches the present hints at nothing, even on the days after it.
  Clock.Set(Docs.Load().ForecastIssued() + 1, 0);
  Cycle(0);
  for (int p = 0; p < 40; ++p) EXPECT_FALSE(Form->ChartView().BarName(p).contains("outlook")) << p;
}
