// The chart in the window: it grows with the window, stays crisp on a high-density screen,
// takes the night theme from the settings; the help window's place, keys and font; the small
// faults of the window.
#include <QKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QtMath>
#include <cmath>

#include "tests/ui/window/UiFixture.h"
#include "ui/words/DateFormat.h"

using namespace Main;

TEST_F(UiTest, HighDensityScreensStayCrisp) {
  // Run twice: by the discovered test at scale 1, and by its own CTest entry at
  // QT_SCALE_FACTOR=2. The screen shows the chart's device pixels one for one; lines and fills
  // are whole blocks of device pixels, and text is drawn at the device's resolution, not
  // blown up from the chart's own pixels.
  CopySet("today");
  Cycle(0);
  Form->show();
  auto* Box = Form->findChild<QWidget*>("SolarPaintBox");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Form->Chart().Picture().Scale() == qCeil(Box->devicePixelRatioF()); }, 5000));
  Cycle(0);
  const QImage Shot = Box->grab().toImage();
  const QImage& Picture = Form->Chart().Picture().Image();
  const int f = qRound(Shot.devicePixelRatio());
  ASSERT_EQ(Form->Chart().Picture().Scale(), f);
  ASSERT_EQ(Shot.width(), 684 * f);
  ASSERT_EQ(Picture.size(), Shot.size());
  for (int y = 0; y < Shot.height(); y += 7)
    for (int x = 0; x < Shot.width(); ++x)
      ASSERT_EQ(Shot.pixel(x, y), Picture.pixel(x, y)) << x << "," << y << " factor " << f;
  // The frame and the bars: every chart pixel right of the scale's numbers is one colour.
  const TChartGeometry g = Form->Chart().Geometry(TView::Detailed);
  auto Uniform = [&](int X, int Y) {
    for (int dy = 0; dy < f; ++dy)
      for (int dx = 0; dx < f; ++dx)
        if (Picture.pixel(X * f + dx, Y * f + dy) != Picture.pixel(X * f, Y * f)) return false;
    return true;
  };
  for (int y = g.PlotTop; y <= g.Kp0Row(); ++y)
    for (int x = g.PlotLeft - 1; x < g.PlotLeft + 80; ++x)
      ASSERT_TRUE(Uniform(x, y)) << x << "," << y << " factor " << f;
  // The scale's numbers: at scale 2 their edges fall inside the chart's pixels.
  if (f > 1) {
    int Finer = 0;
    for (int y = g.PlotTop; y < g.Kp0Row(); ++y)
      for (int x = 0; x < g.PlotLeft - 4; ++x) Finer += Uniform(x, y) ? 0 : 1;
    EXPECT_GT(Finer, 20) << "text drawn at the chart's own resolution";
  }
  RecordProperty("ScaleFactor", f);
}

TEST_F(UiTest, NightThemeFromTheSettings) {
  TestUtil::WriteFile(IniFile, "[Display]\nTheme=night\n");
  CopySet("today");
  MakeForm();
  TMainForm& Night = *Form;
  EXPECT_EQ(Night.Theme().Kind, TThemeKind::Night);
  EXPECT_TRUE(Night.Chart().Theme().IsNight);
  EXPECT_EQ(Night.Chart().Picture().Pixel(5, 5), TChartTheme::Night().Background);
  // The help window is dark with it.
  EXPECT_LT(Night.HelpForm().HelpMemo->palette().color(QPalette::Base).lightness(), 20);
  // Switching back to the system theme redraws in the palette's colours.
  SetTheme("system");
  EXPECT_EQ(Night.Chart().Picture().Pixel(5, 5),
            FromQColor(Night.palette().color(QPalette::Window)));
}

TEST_F(UiTest, TheHelpWindowsPlaceKeysAndFont) {
  using AppIni::TKey;
  HelpUI::THelpUIForm& Help = Form->HelpForm();
  // The text flows to the window's width: it is no fixed-width column text any more.
  EXPECT_EQ(Help.HelpMemo->lineWrapMode(), QTextEdit::WidgetWidth);
  Help.show();
  Help.move(123, 45);
  // The end of the program records no place...
  Help.EndingProgram = true;
  Help.close();
  Help.EndingProgram = false;
  EXPECT_EQ(Settings->Int(TKey::HelpUILeft), -1);
  // ...closing it does, and Escape closes it.
  Help.show();
  Help.move(130, 50);
  QTest::keyClick(Help.HelpMemo, Qt::Key_Escape);
  EXPECT_FALSE(Help.isVisible());
  EXPECT_EQ(Settings->Int(TKey::HelpUILeft), 130);
  EXPECT_EQ(Settings->Int(TKey::HelpUITop), 50);
  // A saved place off every screen is not used.
  Settings->Set(TKey::HelpUILeft, 5000);
  Settings->Set(TKey::HelpUITop, 3000);
  HelpUI::THelpUIForm Away(Form.get(), *Settings);
  EXPECT_NE(Away.pos(), QPoint(5000, 3000));
}

TEST_F(UiTest, SmallFaultsMended) {
  // The minute timer is precise.
  EXPECT_EQ(Form->Timers().MinutePrecise(), true);
  // The leftmost day is named when its label fits before the first line: at UTC the first
  // line is at 159, so "Sat 7 Oct" stands at 34; five hours west the first line is at 57.
  CopySet("today");
  auto InkBetween = [this](int From, int To) {
    int Darkest = 255;
    for (int y = 16; y < 30; ++y)
      for (int x = From; x < To; ++x) Darkest = std::min(Darkest, ToQColor(Px(x, y)).lightness());
    return Darkest < 100;
  };
  SetClock(2023, 10, 9, 0, 30, 0, 0);
  Cycle(0);
  EXPECT_TRUE(InkBetween(34, 150));
  SetClock(2023, 10, 9, 0, 30, 0, -5);
  Cycle(0);
  EXPECT_FALSE(InkBetween(32, 56));
  // A box over the chart does not clear the status text by the leave event it causes.
  Form->show();
  Form->StatusBarWriteln("Unable to get Internet data, will use stored data");
  QString During;
  QTimer::singleShot(0, [this, &During] {
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(Form->findChild<QWidget*>("SolarPaintBox"), &Leave);
    During = Status();
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  QMessageBox Box(QMessageBox::NoIcon, "auroscope", "box", QMessageBox::Ok, Form.get());
  Box.exec();
  EXPECT_EQ(During, "Unable to get Internet data, will use stored data");
  // Without a box the pointer leaving still clears it.
  QEvent Leave(QEvent::Leave);
  QApplication::sendEvent(Form->findChild<QWidget*>("SolarPaintBox"), &Leave);
  EXPECT_EQ(Status(), "");
}
