// The whole window dark at night, or red for observing: pixel limits on the grabbed windows,
// and the contrast of every text and background pair the program sets.
#include <QStatusBar>

#include "tests/ui/UiFixture.h"
#include "ui/window/PreferencesDialog.h"
#include "ui/window/WindowTheme.h"

using namespace Main;

namespace {

// WCAG 2's relative luminance and contrast ratio.
double Luminance(const QColor& c) {
  auto L = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * L(c.redF()) + 0.7152 * L(c.greenF()) + 0.0722 * L(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a), y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The grabbed pictures of the main window in both panel states, the help window and the
// Preferences dialog.
std::vector<QImage> Shots(UiTest* t, std::unique_ptr<TMainForm>& Form, AppIni::TSettings& Settings,
                          TFixedClock& Clock) {
  std::vector<QImage> Out;
  for (int Day : {9, 11}) {  // the forecast fresh, then stale
    Clock.Set(DateTime::EncodeDateTime(2023, 10, Day, 12, 0, 0, 0), 0);
    Form->DisplayData();
    QCoreApplication::processEvents();
    Out.push_back(Form->grab().toImage());
  }
  Form->HelpForm().show();
  QCoreApplication::processEvents();
  Out.push_back(Form->HelpForm().grab().toImage());
  Form->HelpForm().close();
  TPreferencesDialog Dialog(Form.get(), Settings);
  // Qt draws a line edit's text caret by inverting what lies under it: a focused field would
  // show a light caret, which the palette does not reach.
  Dialog.ThemeBox->setFocus();
  Dialog.show();
  QCoreApplication::processEvents();
  Out.push_back(Dialog.grab().toImage());
  (void)t;
  return Out;
}

}  // namespace

TEST_F(UiTest, TheRedThemeHasOnlyBlackAndReds) {
  CopySet("today");
  SetPlace(AppIni::TPlace{true, 55.95, -3.19, "Edinburgh"});
  SetTheme("red");
  Form->show();
  QCoreApplication::processEvents();  // the new palette reaches every widget
  int n = 0;
  for (const QImage& Shot : Shots(this, Form, *Settings, Clock)) {
    int Over = 0;
    for (int y = 0; y < Shot.height(); ++y)
      for (int x = 0; x < Shot.width(); ++x) {
        const QColor c = Shot.pixelColor(x, y);
        Over += c.green() > 64 || c.blue() > 64;
      }
    EXPECT_EQ(Over, 0) << "picture " << n;
    ++n;
  }
  // The tray icon too, for every value.
  for (int Kp = -1; Kp <= 9; ++Kp) {
    const QImage Icon = TrayIconImage(Geomag::TKp::FromTable(Kp, -1), 64, Form->Chart().Theme());
    int Over = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const QColor c = Icon.pixelColor(x, y);
        Over += c.alpha() > 0 && (c.green() > 64 || c.blue() > 64);
      }
    EXPECT_EQ(Over, 0) << "tray icon, Kp " << Kp;
  }
  // The classes still differ, by brightness.
  const TChartTheme& t = Form->Chart().Theme();
  EXPECT_LT(ToQColor(t.Class[0]).red(), ToQColor(t.Class[1]).red());
  EXPECT_LT(ToQColor(t.Class[1]).red(), ToQColor(t.Class[2]).red());
  // Back to the system's colours with the system theme.
  const QPalette Before = Form->palette();
  SetTheme("system");
  QCoreApplication::processEvents();
  EXPECT_NE(Form->palette().color(QPalette::Window), Before.color(QPalette::Window));
}

TEST_F(UiTest, TheNightThemeDarkensTheWholeWindow) {
  CopySet("today");
  SetTheme("night");
  Form->show();
  QCoreApplication::processEvents();
  int n = 0;
  for (const QImage& Shot : Shots(this, Form, *Settings, Clock)) {
    long Bright = 0;
    for (int y = 0; y < Shot.height(); ++y)
      for (int x = 0; x < Shot.width(); ++x) {
        const QColor c = Shot.pixelColor(x, y);
        Bright += std::max({c.red(), c.green(), c.blue()}) > 200;
      }
    EXPECT_LE(Bright, Shot.width() * Shot.height() * 2 / 100) << "picture " << n++;
  }
}

TEST_F(UiTest, EveryTextStandsOutFromItsBackground) {
  CopySet("today");
  for (const char* Theme : {"night", "red"}) {
    SetTheme(Theme);
    const QPalette p = QApplication::palette();
    struct {
      const char* Name;
      QColor Ink, Back;
    } Pairs[] = {
        {"window text", p.color(QPalette::WindowText), p.color(QPalette::Window)},
        {"text", p.color(QPalette::Text), p.color(QPalette::Base)},
        {"button text", p.color(QPalette::ButtonText), p.color(QPalette::Button)},
        {"highlighted text", p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)},
        {"tooltip", p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase)},
        {"disabled text", p.color(QPalette::Disabled, QPalette::WindowText),
         p.color(QPalette::Window)},
        {"chart text", ToQColor(Form->Chart().Theme().Text),
         ToQColor(Form->Chart().Theme().Background)},
        {"place label on the plot", ToQColor(Form->Chart().Theme().PlaceLine),
         ToQColor(Form->Chart().Theme().FrameDetailed)},
        {"sign text", ToQColor(Form->Chart().Theme().Text),
         ToQColor(Form->Chart().Theme().Background)},
        {"data panel", QColor(), QColor()},
        {"data panel, old", QColor(), QColor()},
        {"data panel, stale", QColor(), QColor()},
    };
    // The data panel in its three states.
    const int Days[] = {9, 10, 12};
    for (int i = 0; i < 3; ++i) {
      SetClock(2023, 10, Days[i], 1, 0, 0, 0);
      Form->DisplayData();
      const QPalette Panel = Form->DataPanel().palette();
      Pairs[9 + i].Ink = Panel.color(QPalette::WindowText);
      Pairs[9 + i].Back = Form->DataPanel().autoFillBackground() ? Panel.color(QPalette::Window)
                                                                 : p.color(QPalette::Window);
    }
    for (const auto& Pair : Pairs)
      EXPECT_GE(Contrast(Pair.Ink, Pair.Back), 4.5) << Theme << ": " << Pair.Name;
  }
}

TEST(Colours, EveryInkReadsOnItsGroundInEveryThemeAndPalette) {
  // The colour table's texts on their grounds, at WCAG's 4.5 : 1, for every theme with both
  // class palettes; the system theme under a light and a dark system palette.
  auto SystemPalette = [](QColor Window, QColor Text) {
    QPalette p;
    p.setColor(QPalette::Window, Window);
    p.setColor(QPalette::WindowText, Text);
    return p;
  };
  const QPalette Light = SystemPalette(QColor(0xF0, 0xF0, 0xF0), Qt::black);
  const QPalette Dark = SystemPalette(QColor(0x20, 0x20, 0x20), QColor(0xE0, 0xE0, 0xE0));
  const struct {
    const char* Name;
    TThemeKind Kind;
    const QPalette& System;
  } Themes[] = {{"light", TThemeKind::Light, Light},
                {"system", TThemeKind::System, Light},
                {"dark system", TThemeKind::System, Dark},
                {"night", TThemeKind::Night, Light},
                {"red", TThemeKind::Red, Light}};
  for (const auto& Theme : Themes)
    for (TClassPalette Palette : {TClassPalette::Standard, TClassPalette::Safe}) {
      const TChartTheme t = TChartTheme::For(Theme.Kind, Palette, Theme.System);
      std::vector<std::tuple<std::string, TColor, TColor>> Pairs = {
          {"text", t.Text, t.Background},
          {"warning", t.Warning, t.Background},
          {"watch label", t.WatchInk, t.WatchBand},
          {"old forecast", t.OldInk, t.OldGround},
          {"stale forecast", t.StaleInk, t.StaleGround}};
      for (int c = 0; c < Geomag::KpClassCount; ++c)
        Pairs.emplace_back("sign of " + std::string(Geomag::KpClassNames[c]), t.SignInk[c],
                           t.SignGround[c]);
      for (const auto& [Name, Ink, Ground] : Pairs)
        EXPECT_GE(Contrast(ToQColor(Ink), ToQColor(Ground)), 4.5)
            << Theme.Name << (Palette == TClassPalette::Safe ? ", safe: " : ": ") << Name;
    }
}
