// The chart as a part of its own: drawn from a table and an instant without a window, its
// geometry forward and back, larger sizes, themes, the place's label, the now marker, and the
// read-out's date.
#include <QKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QtMath>
#include <cmath>

#include "tests/ui/common/RoomFixture.h"
#include "ui/chart/ChartTheme.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/KpChart.h"
#include "ui/words/DateFormat.h"

using namespace Main;

namespace {

// The today fixture set read into the module's table, without a window.
class ChartAlone : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : Geomag::DocumentFileNames)
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/today/" + f, Dir.File(f));
    const Geomag::TDocumentsRead Read = Geomag::TDocumentSet(Dir.Dir()).Load();
    ASSERT_EQ(Read.Result, 0);
    Table = Read.Table;
  }
  static TDateTime Noon() { return DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0); }
  TestUtil::TTempDir Dir;
  Geomag::TDayTable Table;
};

int Lightness(TColor c) { return ToQColor(c).lightness(); }

}  // namespace

TEST_F(ChartAlone, DrawsAViewFromTheTableAndAnInstant) {
  TKpChart Chart(684, 281, TChartTheme::Light(0xF0F0F0));
  const TDrawnView v = Chart.Draw(TView::Detailed, Table, Noon(), 0);
  EXPECT_EQ(v.UTCDateStart, DateTime::EncodeDateTime(2023, 10, 7, 0, 0, 0, 0));
  const TBitmap& b = Chart.Picture();
  EXPECT_EQ(b.Pixel(31, 100), Black);
  EXPECT_EQ(b.Pixel(32, 154), 0x00FFFFu);  // 7 Oct slot 0: observed 4.00
  EXPECT_EQ(b.Pixel(352, 100), NowMarkerColor);
  const TDrawnView o = Chart.Draw(TView::Outlook, Table, Noon(), 0);
  EXPECT_EQ(o.UTCDateStart, DateTime::EncodeDateTime(2023, 9, 26, 0, 0, 0, 0));
  EXPECT_EQ(b.Pixel(100, 40), FrameColorOutlook);
}

TEST_F(ChartAlone, GeometryForwardAndBack) {
  // A larger picture grows its text in eighths (by the smaller of its growths, up to 2.5) and
  // its margins with it; the bars take what is left.
  struct {
    int Width, Height, Slot, KpStep;
    double TextScale;
    int PlotLeft;
  } const Sizes[] = {{684, 281, 16, 24, 1, 32},     {683, 280, 16, 24, 1, 32},
                     {684, 263, 16, 21, 1, 32},  // the least size with a place's tonight line
                     {1204, 500, 28, 42, 1.75, 56}, {995, 515, 23, 45, 1.375, 44},
                     {1368, 562, 32, 48, 2, 64},    {1915, 995, 45, 90, 2.5, 80},
                     {2000, 1200, 47, 114, 2.5, 80}};
  const TDateTime Start = DateTime::EncodeDateTime(2023, 10, 7, 0, 0, 0, 0);
  for (const auto& s : Sizes) {
    for (TView View : {TView::Detailed, TView::Outlook}) {
      const auto g = TChartGeometry::For(View, s.Width, s.Height);
      EXPECT_EQ(g.Slot, s.Slot) << s.Width;
      EXPECT_EQ(g.KpStep, s.KpStep) << s.Height;
      EXPECT_EQ(g.TextScale, s.TextScale) << s.Width;
      EXPECT_EQ(g.PlotLeft, s.PlotLeft) << s.Width;
      EXPECT_EQ(g.PlotTop, s.PlotLeft) << s.Width;
      EXPECT_EQ(g.KpStep % 3, 0);
      EXPECT_LE(g.PlotRight(), std::max(s.Width, 684) - 12) << s.Width;
      EXPECT_EQ(g.ThirdsY(27), g.KpY(9));
      EXPECT_EQ(g.KpY(0) - g.ThirdsY(1), g.KpStep / 3);
      // The UTC clock's row (about 12 pixels of text) stays in the picture.
      EXPECT_LE(g.ClockY() + 12, s.Height) << s.Height;
      // Each bar position's columns read back as that position's slot (or day).
      for (int i = 0; i < 40; ++i) {
        for (int dx : {0, g.Slot - 1}) {
          const TDateTime T = g.XToInstant(g.PositionX(i) + dx, Start);
          const double Units = (T - Start) * (View == TView::Detailed ? 8 : 1);
          EXPECT_EQ(static_cast<int>(DateTime::Trunc(Units + 1e-9)), i)
              << static_cast<int>(View) << " " << i;
        }
        EXPECT_EQ(g.InstantToX(g.XToInstant(g.PositionX(i), Start), Start), g.PositionX(i));
      }
      EXPECT_TRUE(g.InPlot(g.PlotLeft, g.PlotTop));
      EXPECT_TRUE(g.InPlot(g.PlotRight() - 1, g.PlotBottom() - 1));
      EXPECT_FALSE(g.InPlot(g.PlotLeft - 1, 100));
      EXPECT_FALSE(g.InPlot(100, g.PlotTop - 1));
      EXPECT_FALSE(g.InPlot(g.PlotRight(), 100));
      EXPECT_FALSE(g.InPlot(100, g.PlotBottom()));
    }
  }
  // The designed numbers.
  const auto d = TChartGeometry::For(TView::Detailed, 684, 281);
  EXPECT_EQ(d.TextScale, 1);
  EXPECT_EQ(d.PlotLeft, 32);
  EXPECT_EQ(d.PlotTop, 32);
  EXPECT_EQ(d.PlotRight(), 672);
  EXPECT_EQ(d.Kp0Row(), 250);
  EXPECT_EQ(d.PlotBottom(), 256);
  EXPECT_EQ(d.MarkerBottom(), 268);
  EXPECT_EQ(d.ClockX(), 548);
  EXPECT_EQ(d.ClockY(), 266);
  EXPECT_EQ(d.LabelRow(), 16);
  EXPECT_EQ(d.MarkerTop(), 16);
  EXPECT_EQ(d.ScaleX(), 12);
  EXPECT_EQ(d.ScaleRise(), 8);
  EXPECT_EQ(d.KpLabelY(), 28);
  EXPECT_EQ(d.PixelsPerDay(), 128);
}

TEST_F(ChartAlone, ALargerChartGrowsInWholePixels) {
  TKpChart Chart(1204, 500, TChartTheme::Light(0xF0F0F0));
  Chart.Draw(TView::Detailed, Table, Noon(), 0);
  const auto g = Chart.Geometry(TView::Detailed);
  ASSERT_EQ(g.Slot, 28);
  ASSERT_EQ(g.KpStep, 42);
  const TBitmap& b = Chart.Picture();
  // 7 Oct slot 0, observed 4.00: 25 columns wide, from row Kp0Row - 4 x 42.
  const int Left = g.PositionX(0), Top = g.Kp0Row() - 4 * 42;
  EXPECT_EQ(b.Pixel(Left, Top), 0x00FFFFu);
  EXPECT_EQ(b.Pixel(Left + 24, g.Kp0Row() + 4), 0x00FFFFu);
  EXPECT_EQ(b.Pixel(Left + 25, Top + 10), FrameColorDetailed);  // the gap
  EXPECT_EQ(b.Pixel(Left, Top - 1), FrameColorDetailed);
  // 9 Oct 18-21 UTC, predicted 4.67: position 22, 14 thirds of 14 rows, from the patterns.
  const int X = g.PositionX(22), PTop = g.ThirdsY(14);
  for (int dy = 0; dy < g.Kp0Row() + 5 - PTop; dy += 7)
    for (int dx = 0; dx < g.BarWidth(); ++dx)
      ASSERT_EQ(b.Pixel(X + dx, PTop + dy), Chart.BarPatterns().Pixel(2 * g.Slot + dx, dy));
  EXPECT_EQ(b.Pixel(X, PTop - 1), FrameColorDetailed);
  // Scale lines and the frame follow the geometry.
  EXPECT_EQ(b.Pixel(g.PositionX(0) + g.Slot - 2, g.KpY(8)), Black);
  EXPECT_EQ(b.Pixel(g.PlotRight() - 1, 100), Black);
  // The patterns keep the hatch rule at any width.
  const TBitmap& p = Chart.BarPatterns();
  EXPECT_EQ(p.Width(), 3 * 28);
  for (int y = 1; y < p.Height(); y += 5)
    for (int x = 0; x < p.Width(); ++x) {
      const int m = (x + y) % 8;
      if (m == 0 || m == 6 || m == 7) {
        ASSERT_EQ(p.Pixel(x, y), HatchColor) << x << "," << y;
      }
    }
}

TEST_F(ChartAlone, TheTextGrowsWithTheChartAndKeepsToItsMargins) {
  // Text's ink on the light theme: its dark pixels (the now marker's blue, the bars and the
  // plot's fill are lighter in one channel at least).
  auto InkBox = [](const TBitmap& b, const QRect& r) {
    QRect Box;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = ToQColor(b.Pixel(x, y));
        if (std::max({c.red(), c.green(), c.blue()}) < 100) Box |= QRect(x, y, 1, 1);
      }
    return Box;
  };
  const TDateTime Now = Noon();
  const QString Clock = FormatDateTime(QStringLiteral("\"UTC: \"yyyy-mm-dd   hh\":\"nn"), Now);
  struct {
    const char* Name;
    int Width, Height;
    double TextScale;
  } const Sizes[] = {{"designed", 684, 281, 1},
                     {"twice", 1368, 562, 2},
                     {"full HD", 1915, 995, 2.5},
                     {"wide and low", 1915, 400, 1.375}};
  int Designed[3] = {};  // the designed ink heights: a scale number, a day label, the clock
  for (const auto& s : Sizes) {
    SCOPED_TRACE(s.Name);
    TKpChart Chart(s.Width, s.Height, TChartTheme::Light(0xF0F0F0));
    Chart.Draw(TView::Detailed, Table, Now, 0);
    const auto g = Chart.Geometry(TView::Detailed);
    const TBitmap& b = Chart.Picture();
    EXPECT_EQ(g.TextScale, s.TextScale);
    EXPECT_EQ(g.Points(), 8 * s.TextScale);
    // The scale's "8" left of the frame, the day labels above it, the clock below it.
    const QRect Eight = InkBox(b, QRect(0, g.KpY(8) - g.KpStep / 2, g.PlotLeft - 1, g.KpStep));
    ASSERT_FALSE(Chart.DivisionLabels().empty());
    const QRect Day = InkBox(b, Chart.DivisionLabels().front());
    const QRect ClockInk =
        InkBox(b, QRect(QPoint(g.ClockX(), g.PlotBottom()), QPoint(s.Width - 1, s.Height - 1)));
    const int Heights[3] = {Eight.height(), Day.height(), ClockInk.height()};
    for (int k = 0; k < 3; ++k) {
      if (s.TextScale == 1) Designed[k] = Heights[k];
      EXPECT_GE(Heights[k], Designed[k] * s.TextScale * 0.85) << k;
      EXPECT_LE(Heights[k], Designed[k] * s.TextScale * 1.15 + 1) << k;
    }
    // Nothing of the text inside the frame: the plot's first row under each label and its
    // first column beside the scale's number (but for its line) are the plot's fill.
    for (const QRect& r : Chart.DivisionLabels()) {
      EXPECT_LT(r.bottom(), g.PlotTop - 1);
      for (int x = r.left(); x <= r.right(); ++x)
        ASSERT_EQ(b.Pixel(x, g.PlotTop), FrameColorDetailed) << "column " << x;
    }
    for (int y = g.KpY(8) - g.KpStep / 2; y < g.KpY(8) + g.KpStep / 2; ++y) {
      if (y == g.KpY(8)) continue;
      ASSERT_EQ(b.Pixel(g.PlotLeft, y), FrameColorDetailed) << "row " << y;
    }
    EXPECT_LT(Eight.right(), g.PlotLeft - 1);
    // The clock stands below the plot and within the picture, wholly.
    const QFont Font = [&] {
      QFont f = QApplication::font();
      f.setPointSizeF(g.Points());
      return f;
    }();
    const QSize ClockSize = MeasureText(Font, Clock);
    EXPECT_GE(ClockInk.top(), g.PlotBottom());
    EXPECT_LE(g.ClockX() + ClockSize.width(), s.Width);
    EXPECT_LE(g.ClockY() + ClockSize.height(), s.Height);
    EXPECT_LT(ClockInk.right(), s.Width - 1);
    EXPECT_LT(ClockInk.bottom(), s.Height - 1);
    // The division labels are measured at the size they are drawn.
    EXPECT_EQ(Chart.DivisionLabels().front().height(), ClockSize.height());
    EXPECT_EQ(Chart.MeasureFont(TView::Detailed).pointSizeF(), g.Points());
    EXPECT_EQ(Chart.MeasureFont(TView::Outlook).pointSizeF(), 11 * s.TextScale);
    // The bars stand where the geometry's mappings put them: each position with a value has
    // its bar over its columns, and the gap after it keeps the plot's fill.
    for (TView View : {TView::Detailed, TView::Outlook}) {
      const TDrawnView v = Chart.Draw(View, Table, Now, 0);
      const auto o = Chart.Geometry(View);
      const TColor Fill = View == TView::Detailed ? FrameColorDetailed : FrameColorOutlook;
      const int Marker = o.InstantToX(Now, v.UTCDateStart);
      auto Filled = [&](int x) {
        for (int y = o.Kp0Row() + 1; y < o.Kp0Row() + 5; ++y)
          if (b.Pixel(x, y) != Fill) return false;
        return true;
      };
      for (int i = 0; i < TChartGeometry::Positions; ++i) {
        const int X = o.PositionX(i);
        ASSERT_TRUE(o.InPlot(X, o.PlotTop) && o.InPlot(X + o.Slot - 1, o.PlotBottom() - 1));
        const bool Has =
            Geomag::KpAt(Table, View, o.XToInstant(X + o.BarWidth() / 2, v.UTCDateStart)).Has();
        // (The last column of a day's last gap may hold a division line.)
        for (int x = X; x < X + o.Slot - 1; ++x) {
          if (x == Marker || x == Marker + 1) continue;
          ASSERT_EQ(!Filled(x), Has && x < X + o.BarWidth())
              << static_cast<int>(View) << " position " << i << " column " << x;
        }
      }
      EXPECT_FALSE(o.InPlot(o.PlotLeft - 1, o.PlotTop));
      EXPECT_FALSE(o.InPlot(o.PlotLeft, o.PlotTop - 1));
    }
  }
}

TEST_F(ChartAlone, ThemesKeepTheTextReadable) {
  // Night: near-black, dim text, darkened classes; the sign follows (the tray: desktop tests).
  TKpChart Night(684, 281, TChartTheme::Night());
  Night.Draw(TView::Detailed, Table, Noon(), 0);
  const TChartTheme& t = Night.Theme();
  EXPECT_EQ(Night.Picture().Pixel(5, 5), t.Background);
  EXPECT_LT(Lightness(t.Background), 20);
  EXPECT_GT(Lightness(t.Text) - Lightness(t.Background), 80);
  EXPECT_LT(Lightness(t.Text), 160);  // dim, not dazzling
  EXPECT_EQ(Night.Picture().Pixel(32, 154), t.Class[1]);
  EXPECT_LT(Lightness(t.Class[1]), Lightness(0x00FFFF));
  EXPECT_EQ(Night.Picture().Pixel(31, 100), t.Text);
  Night.DrawSign(Geomag::TKp::FromThirds(15, Geomag::TKpKind::Observed));
  EXPECT_EQ(Night.Sign().Pixel(0, 0), t.Class[2]);
  // System under a dark palette: the palette's light text on its dark window colour.
  QPalette Dark;
  Dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  Dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  TKpChart System(684, 281, TChartTheme::Named("system", Dark));
  System.Draw(TView::Detailed, Table, Noon(), 0);
  const TBitmap& b = System.Picture();
  EXPECT_EQ(b.Pixel(5, 5), 0x202020u);
  EXPECT_EQ(b.Pixel(31, 100), 0xE0E0E0u);  // the frame line
  // The scale labels' ink: the brightest pixel left of the frame is the text colour's.
  int Brightest = 0;
  for (int y = 240; y < 256; ++y)
    for (int x = 10; x < 30; ++x) Brightest = std::max(Brightest, Lightness(b.Pixel(x, y)));
  EXPECT_GT(Brightest - Lightness(0x202020), 100);
  // Light: the designed colours whatever the palette's text.
  EXPECT_EQ(TChartTheme::Named("light", Dark).Text, 0x000000u);
  EXPECT_EQ(TChartTheme::Named("anything else", Dark).Text, 0xE0E0E0u);
}

TEST_F(ChartAlone, ThePlacesLabelReadsOnAnyBarInEveryTheme) {
  // WCAG's contrast of two colours, 1 to 21.
  auto Luminance = [](TColor c) {
    const QColor q = ToQColor(c);
    auto Lin = [](int v) {
      const double s = v / 255.0;
      return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Lin(q.red()) + 0.7152 * Lin(q.green()) + 0.0722 * Lin(q.blue());
  };
  auto Contrast = [&](TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  };
  QPalette Dark;
  Dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
  Dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  const std::pair<const char*, TChartTheme> Themes[] = {{"light", TChartTheme::Light(0xF0F0F0)},
                                                        {"system", TChartTheme::System(Dark)},
                                                        {"night", TChartTheme::Night()},
                                                        {"red", TChartTheme::Red()}};
  QFont Font = QApplication::font();
  Font.setPointSize(8);
  const QSize Size = MeasureText(Font, QStringLiteral("Edinburgh"));
  for (const auto& [Name, Theme] : Themes) {
    // Kp 1: every bar of the Long Outlook reaches above the line, so the label stands over the
    // hatched bars at the right end.
    TKpChart Chart(684, 281, Theme);
    Chart.SetPlaceLine(3, QStringLiteral("Edinburgh"));
    Chart.Draw(TView::Outlook, Table, Noon(), 0);
    const auto g = Chart.Geometry(TView::Outlook);
    const TBitmap& b = Chart.Picture();
    const int Right = g.PlotRight() - 3, Left = Right - Size.width(), Y = g.ThirdsY(3);
    // The label's ink: the pixel that stands out most from the background.
    TColor Ink = Theme.Background;
    for (int y = Y - Size.height(); y < Y - 1; ++y)
      for (int x = Left; x < Right; ++x)
        if (Contrast(b.Pixel(x, y), Theme.Background) > Contrast(Ink, Theme.Background))
          Ink = b.Pixel(x, y);
    EXPECT_GE(Contrast(Ink, Theme.Background), 4.5) << Name;
    // Everything else under the label is the background or the glyphs' blended edges: no bar.
    for (int y = Y - Size.height(); y < Y - 1; ++y)
      for (int x = Left; x < Right; ++x) {
        const QColor p = ToQColor(b.Pixel(x, y)), i = ToQColor(Ink), k = ToQColor(Theme.Background);
        auto Between = [](int v, int a, int c) {
          return v >= std::min(a, c) && v <= std::max(a, c);
        };
        ASSERT_TRUE(Between(p.red(), i.red(), k.red()) &&
                    Between(p.green(), i.green(), k.green()) &&
                    Between(p.blue(), i.blue(), k.blue()))
            << Name << " at " << x << "," << y;
      }
    // The line itself keeps its colour beside the label.
    EXPECT_EQ(b.Pixel(g.PlotLeft, Y), Theme.PlaceLine) << Name;
  }
}

TEST_F(ChartAlone, TheNowMarkerKeepsClearOfTheDayLabels) {
  struct {
    const char* Name;
    TView View;
    int Hour, Minute;
    double OffsetHours;
  } const Cases[] = {{"detailed, at midnight", TView::Detailed, 0, 0, 0},
                     {"detailed, half past midnight", TView::Detailed, 0, 30, 0},
                     {"detailed, midnight five hours west", TView::Detailed, 5, 10, -5},
                     {"outlook, Monday afternoon", TView::Outlook, 14, 5, 2}};
  for (const auto& c : Cases) {
    TKpChart Chart(684, 281, TChartTheme::Light(0xF0F0F0));
    const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, c.Hour, c.Minute, 0, 0);
    const TDrawnView v = Chart.Draw(c.View, Table, Now, c.OffsetHours / 24);
    const auto g = Chart.Geometry(c.View);
    const int X = g.InstantToX(Now, v.UTCDateStart);
    ASSERT_EQ(Chart.Picture().Pixel(X, 100), NowMarkerColor) << c.Name;
    const QRect Line(X, g.MarkerTop(), 2, g.MarkerBottom() - g.MarkerTop());
    // The label of the day the marker stands in moved just past the marker, not dropped.
    bool Moved = false;
    for (const QRect& r : Chart.DivisionLabels()) {
      EXPECT_FALSE(r.intersects(Chart.NowLabel())) << c.Name;
      EXPECT_FALSE(r.intersects(Line)) << c.Name << " label at " << r.left();
      Moved = Moved || r.left() == X + 4;
    }
    EXPECT_TRUE(Moved) << c.Name;
  }
  // Away from the marker the labels stand where they stood: 2 pixels right of their line.
  TKpChart Chart(684, 281, TChartTheme::Light(0xF0F0F0));
  Chart.Draw(TView::Detailed, Table, Noon(), 0);
  std::vector<int> Lefts;
  for (const QRect& r : Chart.DivisionLabels()) Lefts.push_back(r.left());
  std::sort(Lefts.begin(), Lefts.end());
  EXPECT_EQ(Lefts, (std::vector<int>{34, 161, 289, 417, 545}));
}

TEST(KpTexts, ReadoutDateDoesNotRepeatTheDayName) {
  // Long dates with the day name first (C, English, German) and one that ends with it.
  EXPECT_EQ(ReadoutDatePattern(QLocale::c()), "dddddd  hh:nn");
  EXPECT_EQ(ReadoutDatePattern(QLocale(QLocale::English, QLocale::UnitedStates)), "dddddd  hh:nn");
  EXPECT_EQ(ReadoutDatePattern(QLocale(QLocale::German, QLocale::Germany)), "dddddd  hh:nn");
  EXPECT_EQ(ReadoutDatePattern(QLocale(QLocale::Japanese, QLocale::Japan)), "dddd  dddddd  hh:nn");
}
