// The moon and the clouds in the interface: the cloud download asked for only when switched on
// with a place, its line in the data panel, the strip and the moon's band on the chart with their
// words for screen readers, the sky verdict in words, in the tray and in the JSON.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <set>

#include "geomag/sky/CloudRetrieval.h"
#include "geomag/sky/Moon.h"
#include "geomag/sky/Sun.h"
#include "tests/common/LocalServers.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/chart/AuroraMap.h"
#include "ui/cli/AuroraJson.h"
#include "ui/cli/CommandLine.h"
#include "ui/window/PreferencesDialog.h"
#include "ui/window/PresentKpSign.h"
#include "ui/words/Sky.h"

using namespace Main;

namespace {

AppIni::TPlace Tromso() { return {true, 69.6492, 18.9553, "Tromso"}; }

// An hourly forecast of Percent cover from From for Hours hours, as the weather host sends it
// for Tromsø (its point rounded as the service rounds it).
std::string Forecast(TDateTime From, int Hours, int Percent) {
  std::string Series;
  for (int h = 0; h < Hours; ++h) {
    if (h > 0) Series += ',';
    Series += R"({"time":")" + AppMain::IsoUtc(From + h / 24.0).toStdString() +
              R"(","data":{"instant":{"details":{"cloud_area_fraction":)" +
              std::to_string(Percent) + "}}}}";
  }
  return R"({"type":"Feature","geometry":{"type":"Point","coordinates":[18.9553,69.6492,10]},)"
         R"("properties":{"timeseries":[)" +
         Series + "]}}";
}

class SkyTest : public TestUtil::TSuiteServers<SkyTest, UiTest> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Servers->Reset();
    CopySet("today");
  }
  // A stored forecast for the place, as a download leaves it.
  void StoreClouds(const std::string& Body, const AppIni::TPlace& p) {
    TestUtil::WriteFile(Dir.File(Geomag::CloudsFileName), Body);
    Geomag::TCloudsStamp Stamp;
    Stamp.Expires = Clock.UTCNow() + 1;
    Stamp.Latitude = Geomag::CoordinateText(p.Latitude);
    Stamp.Longitude = Geomag::CoordinateText(p.Longitude);
    ASSERT_TRUE(Geomag::WriteCloudsStamp(Dir.File(Geomag::CloudsStampName), Stamp));
  }
  int Requests() { return Servers->Count(std::string("GET ") + Geomag::CloudsUrlPath); }
  QString PanelTip() const { return Form->DataPanel().toolTip(); }
};

}  // namespace

TEST_F(SkyTest, CloudsAreAskedForOnlyWhenSwitchedOnWithAPlace) {
  const TDateTime Now = Clock.UTCNow();
  const long long Expires = std::llround((Now + 30 / 1440.0 - 25569) * 86400);
  Servers->Http(Geomag::CloudsUrlPath, "serve", Forecast(Now, 48, 80),
                "&expires=" + std::to_string(Expires));
  Change(AppIni::TKey::WeatherHost, Servers->HttpHost());
  TCloudsController& Clouds = Form->CloudsDownloads();
  QSignalSpy Finished(&Clouds, &TCloudsController::Finished);

  // Off with a place, then on without one: nothing is sent.
  SetPlace(Tromso());
  EXPECT_FALSE(Clouds.Start());
  SetPlace(AppIni::TPlace());
  Change(AppIni::TKey::WeatherClouds, "1");
  QApplication::processEvents();
  EXPECT_FALSE(Clouds.Start());
  QTest::qWait(200);
  EXPECT_EQ(Requests(), 0);
  EXPECT_EQ(Finished.count(), 0);

  // A place while on: one request, for the place to two decimals, naming the program.
  SetPlace(Tromso());
  ASSERT_TRUE(Finished.wait(5000));
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(Servers->Call(std::string("/_ctl/last?key=") + Geomag::CloudsUrlPath),
            "query=lat=69.65&lon=18.96\nagent=" + Geomag::CloudsUserAgent() + "\nsince=");
  EXPECT_TRUE(Form->Model().Snapshot()->Clouds.Stored);
  EXPECT_TRUE(PanelTip().contains("Cloud forecast (MET Norway): until"))
      << PanelTip().toStdString();
  // Before Expires nothing more is asked.
  EXPECT_FALSE(Clouds.Start());

  // Another place and a failing host: only the clouds fail, and the panel says why.
  Servers->Http(Geomag::CloudsUrlPath, "status", "", "&code=503");
  SetPlace({true, 60.39, 5.32, "Bergen"});
  ASSERT_TRUE(Finished.wait(5000));
  EXPECT_EQ(Requests(), 2);
  EXPECT_EQ(Finished.last().at(0).value<Geomag::TDocReport>().Outcome, Geomag::TDocOutcome::Failed);
  EXPECT_TRUE(
      PanelTip().contains("Cloud forecast (MET Norway): none; last download failed: HTTP 503"))
      << PanelTip().toStdString();
  EXPECT_TRUE(Form->Model().Snapshot()->HasDays());
}

TEST_F(SkyTest, TheCloudStripFollowsTheDarkHoursWithCloudDataAndTheMoonItsHours) {
  // 9 Oct 2023 12:00 UTC; the chart shows 7 to 11 Oct, the forecast covers 8 Oct 12:00 to
  // 10 Oct 12:00 at 80 %.
  const TDateTime Now = Clock.UTCNow(), From = DateTime::Trunc(Now) - 1 + 0.5;
  StoreClouds(Forecast(From, 48, 80), Tromso());
  SetPlace(Tromso());
  Cycle(TView::Detailed);
  const TBitmap& Drawn = Form->Chart().Picture();
  TBitmap Without(Drawn.Width(), Drawn.Height(), Drawn.Scale());
  Without.CopyRect(0, 0, Drawn, 0, 0, Drawn.Width(), Drawn.Height());
  EXPECT_FALSE(Form->ChartView().toolTip().contains("MET Norway"));
  Change(AppIni::TKey::WeatherClouds, "1");
  Cycle(TView::Detailed);
  const TBitmap& With = Form->Chart().Picture();
  const TChartGeometry g = Form->Chart().Geometry(TView::Detailed);
  const TDateTime Start = DateTime::Trunc(Now) - 2;
  const TChartTheme& Theme = Form->Chart().Theme();

  std::set<int> Strip, Expected, Moon, MoonUp;
  for (int x = g.PlotLeft; x < g.PlotRight() - 1; ++x) {
    const TDateTime t = g.XToInstant(x, Start);
    // The dark hours as the picture shows them under the bars' row (where no line crosses).
    const TColor Under = Without.Pixel(x, g.Kp0Row() + 1);
    const bool Dark = Under == Theme.DarkShade(false) || Under == Theme.DarkShade(true);
    if (Dark && t >= From && t < From + 2) Expected.insert(x);
    if (With.Pixel(x, g.PlotBottom() - 3) != Without.Pixel(x, g.PlotBottom() - 3)) Strip.insert(x);
    if (Dark && Geomag::MoonAt(69.6492, 18.9553, t).Altitude > 0) MoonUp.insert(x);
    if (Dark && Without.Pixel(x, g.PlotTop + 1) != Under) Moon.insert(x);
  }
  EXPECT_FALSE(Expected.empty());
  EXPECT_EQ(Strip, Expected);
  EXPECT_FALSE(MoonUp.empty());
  EXPECT_EQ(Moon, MoonUp);
  // The strip is a thin one: the row above it is the dark shade alone.
  for (int x : Strip) EXPECT_EQ(With.Pixel(x, g.Kp0Row() + 1), Without.Pixel(x, g.Kp0Row() + 1));

  // Named for screen readers and attributed: 8 Oct 21-24 UTC has clouds, 7 Oct 21-24 none.
  const TChartView& View = Form->ChartView();
  EXPECT_TRUE(View.BarName(15).contains("clouds 80%")) << View.BarName(15).toStdString();
  EXPECT_FALSE(View.BarName(7).contains("clouds")) << View.BarName(7).toStdString();
  EXPECT_TRUE(View.toolTip().endsWith("\nWeather data from MET Norway"));
}

TEST_F(SkyTest, TheJsonGivesTheMoonAndEachNightsSky) {
  const TDateTime Now = Clock.UTCNow();
  StoreClouds(Forecast(DateTime::Trunc(Now), 48, 80), Tromso());
  Change(AppIni::TKey::WeatherClouds, "1");
  SetPlace(Tromso());
  Form->Model().Reload();
  const QJsonObject j = AppMain::StatusJson(*Form->Model().Snapshot());
  const QJsonObject m = j["moon"].toObject();
  const Geomag::TMoonPosition Moon = Geomag::MoonAt(69.6492, 18.9553, Now);
  EXPECT_DOUBLE_EQ(m["altitude"].toDouble(), std::round(Moon.Altitude * 10) / 10);
  EXPECT_DOUBLE_EQ(m["azimuth"].toDouble(), std::round(Moon.Azimuth * 10) / 10);
  EXPECT_EQ(m["illumination_percent"].toInt(), std::lround(Moon.Illumination * 100));
  const QJsonObject Tonight = j["tonight"].toObject();
  EXPECT_EQ(Tonight["attribution"].toString(), "Weather data from MET Norway");
  const QJsonArray Nights = Tonight["nights"].toArray();
  ASSERT_EQ(Nights.size(), 3);
  const QJsonObject n = Nights[0].toObject();
  EXPECT_EQ(n["clouds_percent"].toInt(), 80);
  EXPECT_TRUE(n["clear_from"].isNull());
  EXPECT_TRUE(n["clear_to"].isNull());
  EXPECT_EQ(n["go"].toString(), "maybe");
  EXPECT_TRUE(n["reasons"].toArray().contains(QStringLiteral("cloudy")));
  EXPECT_TRUE(n["moon_illumination_percent"].isDouble());
  EXPECT_TRUE(n["moon_up_percent"].isDouble());
  // The third night lies past the forecast: its clouds are unknown.
  EXPECT_TRUE(Nights[2].toObject()["clouds_percent"].isNull());
  EXPECT_TRUE(Nights[2].toObject()["reasons"].toArray().contains(QStringLiteral("clouds-unknown")));

  const QJsonObject Nowhere = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now));
  EXPECT_TRUE(Nowhere["moon"].isNull());
  EXPECT_TRUE(Nowhere["tonight"].isNull());
}

TEST_F(SkyTest, TheSkysVerdictLeadsTheTonightLineOnlyWithClouds) {
  // Without the cloud forecast the line starts with the place; with it stored for the place,
  // the sky's sentence comes first with its first reason, in the window and in --print alike.
  SetPlace(Tromso());
  Form->Model().Reload();
  EXPECT_TRUE(Form->Tonight().text().startsWith("Tromso tonight: "))
      << Form->Tonight().text().toStdString();
  StoreClouds(Forecast(DateTime::Trunc(Clock.UTCNow()), 48, 95), Tromso());
  Change(AppIni::TKey::WeatherClouds, "1");
  Form->Model().Reload();
  const QString Line = Form->Tonight().text();
  EXPECT_TRUE(
      QRegularExpression(
          "^(Worth going out|Perhaps|Not tonight|Unknown): [^\u00B7]+ \u00B7 Tromso tonight: ")
          .match(Line)
          .hasMatch())
      << Line.toStdString();
  EXPECT_TRUE(Line.contains("overcast") || Line.contains("clouds 95%")) << Line.toStdString();
  EXPECT_EQ(AppMain::TonightPrintLine(*Form->Model().Snapshot()), Line + "\n");
}

TEST_F(SkyTest, TheTrayTellsTonightsSkyWithAPlace) {
  Cycle(TView::Detailed);
  const QRegularExpression SkyLine("\n(Worth going out|Perhaps|Not tonight|Unknown): ");
  EXPECT_FALSE(SkyLine.match(Form->Tray().TrayToolTipText).hasMatch());
  SetPlace(Tromso());
  Cycle(TView::Detailed);
  EXPECT_TRUE(SkyLine.match(Form->Tray().TrayToolTipText).hasMatch())
      << Form->Tray().TrayToolTipText.toStdString();
}

TEST_F(UiTest, PreferencesSwitchTheCloudsOnWithAKeyOfTheirOwn) {
  TPreferencesDialog Dialog(Form.get(), *Settings);
  auto* Check = Dialog.findChild<QCheckBox*>(QStringLiteral("CloudsCheck"));
  ASSERT_NE(Check, nullptr);
  EXPECT_FALSE(Check->isChecked());
  // What leaves the computer is said beside it.
  EXPECT_TRUE(Check->accessibleDescription().contains("api.met.no"));
  // Its Alt key is no other text's in the dialog.
  const QKeySequence Key = QKeySequence::mnemonic(Check->text());
  int Same = 0;
  for (const QWidget* w : Dialog.findChildren<QWidget*>()) {
    QString Text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) Text = b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) Text = l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) Text = g->title();
    if (!Text.isEmpty() && QKeySequence::mnemonic(Text) == Key) ++Same;
  }
  EXPECT_EQ(Same, 1);
  Dialog.show();
  QApplication::setActiveWindow(&Dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  QTest::keyClick(&Dialog, Qt::Key_E, Qt::AltModifier);
  // A check box's Alt key clicks it a moment later, as a button's does.
  EXPECT_TRUE(QTest::qWaitFor([Check] { return Check->isChecked(); }, 2000));
  Dialog.accept();
  EXPECT_EQ(Settings->Int(AppIni::TKey::WeatherClouds), 1);
}

// The best contrast between a rectangle's commonest colour (its ground) and any other colour in
// it (the ink): 1 for a rectangle of one colour.
template <typename TPixel>
double InkContrast(const QRect& r, int Width, int Height, TPixel Pixel) {
  std::map<TColor, int> Count;
  for (int y = std::max(0, r.top()); y <= r.bottom() && y < Height; ++y)
    for (int x = std::max(0, r.left()); x <= r.right() && x < Width; ++x) ++Count[Pixel(x, y)];
  if (Count.empty()) return 1;
  const TColor Ground = std::max_element(Count.begin(), Count.end(), [](auto& a, auto& c) {
                          return a.second < c.second;
                        })->first;
  double Best = 1;
  for (const auto& [c, n] : Count) Best = std::max(Best, ContrastRatio(c, Ground));
  return Best;
}

// Every text the chart and the map draw stands out 4.5 : 1 from what is behind it, in every
// theme and palette, with the place's dark hours and with the clouds on or off: the day and
// week labels above the plot, the UTC clock below it, the map's caption and message.
TEST_F(SkyTest, TheChartsTextsStandOutInEveryState) {
  const TDateTime Now = Clock.UTCNow();
  StoreClouds(Forecast(DateTime::Trunc(Now) - 2, 120, 100), Tromso());
  SetPlace(Tromso());
  for (const char* Theme : {"light", "system", "night", "red"})
    for (const char* Palette : {"standard", "safe"}) {
      for (const char* Clouds : {"0", "1"})
        for (const TView View : {TView::Detailed, TView::Outlook}) {
          const std::string Where = std::string(Theme) + " " + Palette + " clouds " + Clouds +
                                    (View == TView::Detailed ? " detailed" : " outlook");
          SetTheme(Theme);
          Change(AppIni::TKey::Palette, Palette);
          Change(AppIni::TKey::WeatherClouds, Clouds);
          Cycle(View);
          const TBitmap& b = Form->Chart().Picture();
          const TChartGeometry g = Form->Chart().Geometry(View);
          if (View == TView::Detailed && std::string(Clouds) == "1") {
            ASSERT_TRUE(Form->Chart().CloudsDrawn()) << Where;
          }
          std::vector<QRect> Texts = Form->Chart().DivisionLabels();
          ASSERT_FALSE(Texts.empty()) << Where;
          Texts.emplace_back(g.ClockX(), g.ClockY(), 100, 10);
          for (const QRect& r : Texts)
            EXPECT_GE(
                InkContrast(r, b.Width(), b.Height(), [&](int x, int y) { return b.Pixel(x, y); }),
                4.5)
                << Where << " text at " << r.x() << "," << r.y();
        }
      TAuroraMapScene Scene;
      Scene.Now = Now;
      Scene.Caption = QStringLiteral("Aurora chance 12:00 UTC");
      Scene.Message = QStringLiteral("No aurora grid stored");
      Scene.KeyTitle = QStringLiteral("Aurora overhead");
      Scene.KeyViewLine = QStringLiteral("View line");
      const QSize Size(684, 281);
      const QImage Map = DrawAuroraMap(
          Scene, Size, TMapTheme::For(Form->Chart().Theme(), std::string(Palette) == "safe"));
      auto MapPixel = [&](int x, int y) { return FromQColor(Map.pixelColor(x, y)); };
      const QRect Caption(200, Size.height() - MapCaptionHeight + 4, 284, 14);
      // The message over the middle of the disc's room, left of the key; the key's words.
      const int Room = Size.width() - MapKeyArea(Size).width();
      const QRect Message(Room / 2 - 60, (Size.height() - MapCaptionHeight) / 2 - 6, 120, 12);
      const QRect Key = MapKeyArea(Size), KeyWords = MapKeyTextArea(Size);
      const QRect KeyTitle(Key.left() + 4, Key.top() + 4, Key.width() - 8, 15);
      for (const QRect& r : {Caption, Message, KeyTitle, KeyWords})
        EXPECT_GE(InkContrast(r, Size.width(), Size.height(), MapPixel), 4.5)
            << Theme << " " << Palette << " map text at " << r.x() << "," << r.y();
    }
}
