// The pointer read-out and the present-Kp label and sign.
#include <QTabBar>
#include <QTest>
#include <map>

#include "tests/ui/window/UiFixture.h"
#include "ui/window/PresentKpSign.h"
#include "ui/words/KpText.h"

using namespace Main;

TEST_F(UiTest, CoordToKpDataTable) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 2);  // two hours east
  struct {
    const char* Name;
    int Tab, X, Y, Result;
    int Day, Hour, Min;  // local time of the position (October 2023)
    QString Num, ClassName;
  } const Cases[] = {
      {"left of the plot", 0, 31, 100, 9999, 0, 0, 0, "", ""},
      {"above the plot", 0, 100, 31, 9999, 0, 0, 0, "", ""},
      {"right of the plot", 0, 672, 100, 9999, 0, 0, 0, "", ""},
      {"below the plot", 0, 100, 256, 9999, 0, 0, 0, "", ""},
      {"first slot, 7 Oct 00:00 UTC", 0, 32, 32, 0, 7, 2, 0, "4.00 (4o)", "UNSETTLED"},
      {"first slot, last column", 0, 47, 100, 0, 7, 4, 48, "4.00 (4o)", "UNSETTLED"},  // 15/128
      {"second slot", 0, 48, 100, 0, 7, 5, 0, "1.00 (1o)", "QUIET"},
      {"second day", 0, 160, 100, 0, 8, 2, 0, "4.33 (4+)", "UNSETTLED"},
      {"predicted 9 Oct 18-21 UTC", 0, 32 + 256 + 96, 100, 0, 9, 20, 0, "4.67 (5-)", "STORM G1"},
      {"no value on 11 Oct", 0, 32 + 512, 100, 0, 11, 2, 0, "-", "-"},
      {"last pixel, local time on the next day", 0, 671, 255, 0, 12, 1, 48, "-", "-"},
      {"outlook first day", 1, 32, 100, 0, 26, 2, 0, "5.67 (6-)", "STORM G2"},
      {"outlook second day", 1, 48, 100, 0, 27, 2, 0, "5.67 (6-)", "STORM G2"},
      {"outlook, a predicted maximum", 1, 32 + 16 * 16, 100, 0, 12, 2, 0, "2.00 (2o)", "QUIET"},
  };
  const std::map<QString, int> WholeKp = {{"4.00 (4o)", 4}, {"1.00 (1o)", 1}, {"4.33 (4+)", 4},
                                          {"4.67 (5-)", 5}, {"5.67 (6-)", 6}, {"2.00 (2o)", 2},
                                          {"-", -1}};
  for (const auto& c : Cases) {
    Cycle(c.Tab);
    ASSERT_TRUE(Form->ShowsData()) << c.Name;
    TDateTime DT = -7;
    int Kp = -7;
    QString Num = "x", Name = "x";
    EXPECT_EQ(Form->ChartView().CoordToKpData(c.X, c.Y, DT, Kp, Num, Name), c.Result) << c.Name;
    if (c.Result != 0) {
      EXPECT_EQ(DT, -7) << c.Name;
      EXPECT_EQ(Num, "x") << c.Name;
      continue;
    }
    const auto f = DateTime::DecodeDateTime(DT);
    EXPECT_EQ(f.Month, c.Tab == 1 && c.Day > 20 ? 9 : 10) << c.Name;  // the outlook from 26 Sep
    EXPECT_EQ(f.Day, c.Day) << c.Name;
    EXPECT_EQ(f.Hour, c.Hour) << c.Name;
    EXPECT_EQ(f.Min, c.Min) << c.Name;
    EXPECT_EQ(Num, c.Num) << c.Name;
    EXPECT_EQ(Name, c.ClassName) << c.Name;
    EXPECT_EQ(Kp, WholeKp.at(c.Num)) << c.Name;
  }
}

TEST_F(UiTest, MouseReadoutWritesTheStatusLine) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 0);
  // Before any successful cycle the read-out is silent.
  Form->StatusBarWriteln("title");
  Form->ChartView().PointerAt(100, 100);
  EXPECT_EQ(Status(), "title");
  Cycle(0);
  Form->ChartView().PointerAt(48, 100);
  // The C locale's long date begins with the day name: it is not written twice.
  EXPECT_EQ(Status(),
            "Local: Saturday, 7 October 2023  03:00\u201306:00  Kp: 1.00 (1o), QUIET, observed, "
            "03-06 UTC");
  Form->ChartView().PointerAt(32 + 256 + 48, 100);
  EXPECT_EQ(Status(),
            "Local: Monday, 9 October 2023  09:00\u201312:00  Kp: 3.33 (3+), QUIET, predicted, "
            "09-12 UTC");
  Form->ChartView().PointerAt(32 + 256 + 96, 100);
  EXPECT_EQ(Status(),
            "Local: Monday, 9 October 2023  18:00\u201321:00  Kp: 4.67 (5-), STORM G1, predicted, "
            "18-21 UTC");
  Form->ChartView().PointerAt(32 + 512, 100);
  EXPECT_EQ(Status(), "Local: Wednesday, 11 October 2023  00:00\u201303:00  Kp: -, -");
  Cycle(1);
  Form->ChartView().PointerAt(32 + 16 * 16, 100);
  // A day of the Long Outlook names the outlook's flux and Ap, an observed day its A index.
  EXPECT_EQ(Status(),
            "UTC day: Thursday, 12 October 2023  Kp: 2.00 (2o), QUIET, predicted, daily "
            "maximum; outlook: 10.7 cm flux 147, Ap 12");
  Form->ChartView().PointerAt(32, 100);
  EXPECT_EQ(Status(),
            "UTC day: Tuesday, 26 September 2023  Kp: 5.67 (6-), STORM G2, observed, "
            "daily maximum; A index 84");
  Cycle(0);
  Form->ChartView().PointerAt(48, 100);
  // The same position again writes nothing, even after the status changed.
  Form->StatusBarWriteln("other");
  Form->ChartView().PointerAt(48, 100);
  EXPECT_EQ(Status(), "other");
  // Outside the plot area the last text stays; the tooltip turns to the legend of the bars.
  EXPECT_TRUE(Form->ChartView().toolTip().startsWith("Local: Saturday"));
  Form->ChartView().PointerAt(5, 5);
  EXPECT_EQ(Status(), "other");
  EXPECT_EQ(Form->ChartView().toolTip(),
            "Plain bars: observed \u00B7 outlined: estimated \u00B7 hatched: predicted");
  Form->ChartView().PointerLeft();
  EXPECT_EQ(Status(), "");
  Form->StatusBarWriteln("Error processing data");
  Form->ChartView().PointerLeft();
  EXPECT_EQ(Status(), "");
}

TEST_F(UiTest, PresentKpLabelAndSign) {
  auto* Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"));
  EXPECT_EQ(Label->text(), "Local: - Kp: -");
  const TDateTime Local = DateTime::EncodeDateTime(2017, 7, 8, 16, 5, 0, 0);
  struct {
    int Kp;
    TColor Colour;
    QString Text;
    int Thirds;
  } const Cases[] = {
      {4, 0x00FFFF, "    Local: 2017-07-08  16:05,  Kp: 4.00 (4o)", -1},
      {0, 0x00FF00, "    Local: 2017-07-08  16:05,  Kp: 0.00 (0o)", -1},
      {9, 0x0010E0, "    Local: 2017-07-08  16:05,  Kp: 9.00 (9o)", -1},
      {5, 0x0010E0, "    Local: 2017-07-08  16:05,  Kp: 4.67 (5-)", 14},
      {0, 0x00FF00, "    Local: 2017-07-08  16:05,  Kp: 0.33 (0+)", 1},
      {4, 0x00FFFF, "    Local: 2017-07-08  16:05,  Kp: 3.67 (4-)", 11 | 64},
      {-1, Form->Chart().Theme().Background, "    Local: 2017-07-08  16:05,  Kp: -", -1},
      {12, Form->Chart().Theme().Background, "    Local: 2017-07-08  16:05,  Kp: -", 36}};
  for (const auto& c : Cases) {
    Form->PresentKp().Show(Local, Geomag::TKp::FromTable(c.Kp, c.Thirds));
    EXPECT_EQ(Label->text(), c.Text);
    const TBitmap& s = Form->PresentKp().Picture();
    EXPECT_EQ(s.Pixel(0, 0), c.Colour) << c.Kp;
    EXPECT_EQ(s.Pixel(s.Width() - 1, s.Height() - 1), c.Colour) << c.Kp;
    // The large value on the left half and, with a value, the two small lines on the right;
    // nothing touches the edges.
    auto Ink = [&s, &c](int From, int To) {
      int n = 0;
      for (int y = 0; y < s.Height(); ++y)
        for (int x = From; x < To; ++x) n += s.Pixel(x, y) != c.Colour;
      return n;
    };
    const bool Value = c.Kp >= 0 && c.Kp <= 9;
    EXPECT_GT(Ink(0, s.Width() / 2), Value ? 60 : 5) << c.Kp;
    EXPECT_EQ(Ink(s.Width() / 2 + 10, s.Width()) > 60, Value) << c.Kp;
    EXPECT_EQ(Ink(0, 2) + Ink(s.Width() - 2, s.Width()), 0) << c.Kp;
  }
  auto* Sign = Form->findChild<TPaintBox*>(QStringLiteral("KpSignPaintBox"));
  EXPECT_EQ(Sign->accessibleName(), "Present Kp: none");
  Form->PresentKp().Show(Local, Geomag::TKp::FromTable(5, 14));
  EXPECT_EQ(Sign->accessibleName(), "Present Kp 5- (4.67), activity class STORM G1");
}

TEST_F(UiTest, ThePresentKpSignIsReadableInEveryThemeAndFitsTheLeastWindow) {
  ASSERT_EQ(Form->size(), DesignedClient);
  auto* Sign = Form->findChild<TPaintBox*>(QStringLiteral("KpSignPaintBox"));
  auto* Menu = Form->findChild<QPushButton*>(QStringLiteral("MenuButton"));
  auto* Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"));
  const TDateTime Local = DateTime::EncodeDateTime(2017, 7, 8, 16, 5, 0, 0);
  for (const char* Theme : {"system", "light", "night", "red"})
    for (const char* Palette : {"standard", "safe"}) {
      Change(AppIni::TKey::Palette, std::string(Palette));
      SetTheme(Theme);
      for (int Thirds = 0; Thirds <= 27; ++Thirds) {
        Form->PresentKp().Show(Local, Geomag::TKp::FromThirds(Thirds, Geomag::TKpKind::Observed));
        const TBitmap& s = Form->PresentKp().Picture();
        // The ground is the middle of the sign's left edge (inside the night's frame); the
        // text's core stands out from it by WCAG's ratio for normal text.
        const TColor Ground = s.Pixel(4, s.Height() / 2);
        double Best = 1;
        for (int y = 0; y < s.Height(); ++y)
          for (int x = 0; x < s.Width(); ++x)
            Best = std::max(Best, ContrastRatio(s.Pixel(x, y), Ground));
        EXPECT_GE(Best, 4.5) << Theme << " " << Palette << " " << Thirds;
        // The texts stay clear of the sign's sides: only the ground and the frame there.
        int Edge = 0;
        for (int y = 0; y < s.Height(); ++y)
          for (int x : {0, 1, 2, 3, s.Width() - 4, s.Width() - 3, s.Width() - 2, s.Width() - 1})
            Edge += s.Pixel(x, y) != Ground && s.Pixel(x, y) != s.Pixel(0, 0);
        EXPECT_EQ(Edge, 0) << Theme << " " << Palette << " " << Thirds;
      }
    }
  // The sign sits between the Menu button and the label, above the tabs, and the label ends
  // inside the window with the longest text.
  EXPECT_LE(Menu->geometry().right(), Sign->geometry().left());
  EXPECT_LE(Sign->geometry().right(), Label->geometry().left());
  EXPECT_LE(Sign->geometry().bottom(), Form->findChild<QWidget*>("TabFrame")->geometry().top());
  Form->PresentKp().Show(DateTime::EncodeDateTime(2027, 12, 28, 23, 55, 0, 0),
                         Geomag::TKp::FromThirds(26, Geomag::TKpKind::Observed));
  EXPECT_LE(Label->geometry().right(), Form->width());
}

TEST_F(UiTest, ThePresentKpIsOneValueInBothViews) {
  CopySet("today");
  SetClock(2023, 10, 9, 19, 30, 0, 0);  // 9 Oct 18-21 UTC: predicted 5
  Cycle(0);
  auto* Label = Form->findChild<QLabel*>(QStringLiteral("KpLabel"));
  EXPECT_EQ(Label->text(), "    Local: 2023-10-09  19:30,  Kp: 4.67 (5-)");
  EXPECT_EQ(Form->PresentKp().Picture().Pixel(0, 0), 0x0010E0u);
  // 12-15 UTC: the slot says 4.00, the day's maximum 4.67; both views say the slot's value.
  SetClock(2023, 10, 9, 13, 30, 0, 0);
  for (int View : {0, 1}) {
    Cycle(View);
    EXPECT_EQ(Label->text(), "    Local: 2023-10-09  13:30,  Kp: 4.00 (4o)") << View;
    EXPECT_EQ(Form->PresentKp().Picture().Pixel(0, 0), 0x00FFFFu) << View;  // UNSETTLED
  }
  SetClock(2023, 12, 1, 0, 0, 0, 0);  // far after the documents: no present value
  Cycle(0);
  EXPECT_EQ(Label->text(), "    Local: 2023-12-01  00:00,  Kp: -");
  EXPECT_EQ(Form->PresentKp().Picture().Pixel(0, 0), Form->Chart().Theme().Background);
}

TEST_F(UiTest, EveryBarByKeyboard) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 2);  // two hours east
  Cycle(0);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  TChartView& Chart = Form->ChartView();
  // Tab reaches the chart after the tabs; the focus starts at the present bar.
  EXPECT_EQ(Form->findChild<QTabBar*>("TabControl")->nextInFocusChain(), &Chart);
  Chart.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Chart.hasFocus());
  EXPECT_EQ(Chart.FocusPosition(), 20);  // 9 Oct 12-15 UTC
  const QString Present =
      "Local: Monday, 9 October 2023  14:00\u201317:00  Kp: 4.00 (4o), UNSETTLED, predicted, "
      "12-15 UTC";
  EXPECT_EQ(Status(), Present);
  // The whole text, however narrow the status line, and the bars' legend below it.
  EXPECT_EQ(
      Chart.toolTip(),
      Present + "\nPlain bars: observed \u00B7 outlined: estimated \u00B7 hatched: predicted");
  struct {
    Qt::Key Key;
    int Want;
  } const Steps[] = {{Qt::Key_Right, 21}, {Qt::Key_Left, 20},  {Qt::Key_PageDown, 28},
                     {Qt::Key_Home, 0},   {Qt::Key_Left, 0},   {Qt::Key_End, 39},
                     {Qt::Key_Right, 39}, {Qt::Key_PageUp, 31}};
  for (const auto& s : Steps) {
    QTest::keyClick(&Chart, s.Key);
    EXPECT_EQ(Chart.FocusPosition(), s.Want) << s.Key;
  }
  QTest::keyClick(&Chart, Qt::Key_Home);
  EXPECT_EQ(Status(),
            "Local: Saturday, 7 October 2023  02:00\u201305:00  Kp: 4.00 (4o), UNSETTLED, "
            "observed, 00-03 UTC");
  // The focus marker: a dotted frame beside the bar, drawn over the picture only on screen.
  const QImage Shot = Chart.grab().toImage();
  const auto g = Form->Chart().Geometry(TView::Detailed);
  int Marked = 0;
  for (int y = g.PlotTop; y < g.Kp0Row(); ++y)
    Marked += Shot.pixelColor(g.PositionX(0) + g.BarWidth(), y) == QColor(Qt::black);
  EXPECT_GT(Marked, 20);
  EXPECT_NE(Px(g.PositionX(0) + g.BarWidth(), 100), 0x000000u);  // the picture itself is unmarked
  // The Long Outlook steps a week a page; its bars are UTC days.
  QTest::keyClick(Form.get(), Qt::Key_O, Qt::AltModifier);
  Chart.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&Chart, Qt::Key_Home);
  QTest::keyClick(&Chart, Qt::Key_PageDown);
  EXPECT_EQ(Chart.FocusPosition(), 7);
  EXPECT_EQ(Status(),
            "UTC day: Tuesday, 3 October 2023  Kp: 5.67 (6-), STORM G2, observed, daily "
            "maximum; A index 69");
}
