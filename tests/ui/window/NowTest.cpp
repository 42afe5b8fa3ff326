// The storm as it happens: SWPC's running Kp estimate and the 3-hour Kp on the chart, in the
// present value and the read-out, the solar wind panel, and broken feeds that cost nothing else.
#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "geomag/space/NowFeed.h"
#include "tests/common/LocalServers.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/desktop/StormAlert.h"
#include "ui/words/KpText.h"

using namespace Main;

namespace {

// At 9 Oct 2023 12:40 UTC the "today" set has the history to 8 Oct and a forecast of 9 Oct.
const char* MinuteFeed = R"([
  {"time_tag": "2023-10-09T12:38:00", "kp_index": 6, "estimated_kp": 6.33, "kp": "6P"},
  {"time_tag": "2023-10-09T12:39:00", "kp_index": 6, "estimated_kp": 6.33, "kp": "6P"},
  {"time_tag": "2023-10-09T12:37:00", "kp_index": 5, "estimated_kp": 5.0, "kp": "5Z"}])";
const char* SlotFeed = R"([["time_tag","Kp","a_running","station_count"],
  ["2023-10-09 03:00:00.000","4.67","39","8"],
  ["2023-10-08 21:00:00.000","9.00","400","8"]])";
const char* FieldFeed = R"([{"bt": 14.1, "bz_gsm": -11.2, "time_tag": "2023-10-09T12:38:00"}])";
const char* SpeedFeed = R"({"WindSpeed": "612", "TimeStamp": "2023-10-09 12:38:00.000"})";

class NowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CopySet("today");
    SetClock(2023, 10, 9, 12, 40, 0, 0.0);
  }
  void StoreFeeds() {
    const char* Bodies[] = {MinuteFeed, SlotFeed, FieldFeed, SpeedFeed};
    for (Geomag::TFeedKind k : Geomag::FeedKinds)
      TestUtil::WriteFile(Docs.FeedPath(k), Bodies[static_cast<int>(k)]);
  }
  QString Label() const { return Form->findChild<QLabel*>(QStringLiteral("KpLabel"))->text(); }
  // Position of a slot of 9 Oct in the Detailed Forecast (which starts on 7 Oct).
  static int Position(int Slot) { return 16 + Slot; }
};

}  // namespace

TEST_F(NowTest, TheRunningEstimateIsThePresentValue) {
  Cycle(TView::Detailed);
  EXPECT_TRUE(Label().endsWith(QStringLiteral("Kp: 4.00 (4o)"))) << Label().toStdString();
  StoreFeeds();
  Cycle(TView::Detailed);
  // The newest minute of the present slot (12:39), whatever the file's order.
  EXPECT_TRUE(Label().endsWith(QStringLiteral("Kp: 6.33 (6+)"))) << Label().toStdString();
  EXPECT_EQ(Form->findChild<TPaintBox*>(QStringLiteral("KpSignPaintBox"))->accessibleName(),
            "Present Kp 6+ (6.33), activity class STORM G2");
  const TChartView& View = Form->ChartView();
  EXPECT_TRUE(View.BarName(Position(4)).endsWith("Kp 6.33 (6+), STORM G2, estimated at 12:39"))
      << View.BarName(Position(4)).toStdString();
  // A finished slot the history lacks takes the 3-hour product's value, estimated; so does
  // 8 Oct 21-24, which the history has no value for; 8 Oct 03-06 keeps the history's 5.33.
  EXPECT_TRUE(View.BarName(Position(1)).endsWith("Kp 4.67 (5-), STORM G1, estimated"))
      << View.BarName(Position(1)).toStdString();
  EXPECT_TRUE(View.BarName(15).endsWith("Kp 9.00 (9o), STORM G5, estimated"))
      << View.BarName(15).toStdString();
  EXPECT_TRUE(View.BarName(9).endsWith("Kp 5.33 (5+), STORM G1, observed"))
      << View.BarName(9).toStdString();
  // The slots after the present one keep the forecast.
  EXPECT_TRUE(View.BarName(Position(5)).endsWith("predicted"));

  const QJsonObject j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Clock.UTCNow()));
  const QJsonObject p = j["present"].toObject();
  EXPECT_EQ(p["kind"].toString(), "estimated");
  EXPECT_EQ(p["thirds"].toInt(), 19);
  EXPECT_EQ(p["estimated_at"].toString(), "2023-10-09T12:39:00Z");
  EXPECT_EQ(j["feeds"].toArray()[0].toObject()["result"].toString(), "read");
  const QJsonObject w = j["solar_wind"].toObject();
  EXPECT_EQ(w["time"].toString(), "2023-10-09T12:38:00Z");
  EXPECT_DOUBLE_EQ(w["bz"].toDouble(), -11.2);
  EXPECT_DOUBLE_EQ(w["bt"].toDouble(), 14.1);
  EXPECT_DOUBLE_EQ(w["speed"].toDouble(), 612);
  // Their ages, and past 30 minutes both old.
  EXPECT_EQ(p["estimate_age_minutes"].toInt(), 1);
  EXPECT_EQ(p["estimate_stale"], QJsonValue(false));
  EXPECT_EQ(w["age_minutes"].toInt(), 2);
  EXPECT_EQ(w["stale"], QJsonValue(false));
  const QJsonObject Later =
      AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Clock.UTCNow() + 30.0 / 1440));
  EXPECT_EQ(Later["present"]["estimate_age_minutes"].toInt(), 31);
  EXPECT_EQ(Later["present"]["estimate_stale"], QJsonValue(true));
  EXPECT_EQ(Later["solar_wind"]["age_minutes"].toInt(), 32);
  EXPECT_EQ(Later["solar_wind"]["stale"], QJsonValue(true));
}

TEST_F(NowTest, AnEstimatedBarIsToldApartInEveryThemeAndPalette) {
  StoreFeeds();
  for (const char* Palette : {"standard", "safe"}) {
    Change(AppIni::TKey::Palette, Palette);
    for (const char* Theme : {"light", "system", "night", "red"}) {
      SetTheme(QString::fromLatin1(Theme));
      Cycle(TView::Detailed);
      const TChartTheme& t = Form->Chart().Theme();
      const TChartGeometry g = Form->Chart().Geometry(TView::Detailed);
      const std::string Where = std::string(Theme) + "/" + Palette;
      // The present slot's estimate, 6.33: an outline in the text colour, a ring of background
      // within it, and the class colour inside.
      const int L = g.PositionX(Position(4)), R = L + g.BarWidth() - 1;
      const int Top = g.ThirdsY(19), Bottom = g.Kp0Row() + 4;
      for (const auto& [x, y] :
           {std::pair{L, Top + 20}, {R, Top + 20}, {L + 5, Top}, {L + 5, Bottom}})
        EXPECT_EQ(Px(x, y), t.Text) << Where << " outline at " << x << "," << y;
      for (const auto& [x, y] : {std::pair{L + 1, Top + 20}, {R - 1, Top + 20}, {L + 5, Top + 1}})
        EXPECT_EQ(Px(x, y), t.Background) << Where << " inner ring at " << x << "," << y;
      EXPECT_EQ(Px(L + 5, Top + 20), t.KpColor(6)) << Where;
      EXPECT_NE(t.Text, t.Background) << Where;
      // An observed bar (7 Oct 00-03, 4.00) is its class colour to its edges.
      const int OL = g.PositionX(0);
      EXPECT_EQ(Px(OL, g.ThirdsY(12) + 10), t.KpColor(4)) << Where;
      EXPECT_EQ(Px(OL + 1, g.ThirdsY(12) + 10), t.KpColor(4)) << Where;
      EXPECT_EQ(Px(OL + 5, g.ThirdsY(12)), t.KpColor(4)) << Where;
    }
  }
}

TEST_F(NowTest, TheSolarWindPanel) {
  Cycle(TView::Detailed);
  const TSolarWindPanel& Panel = Form->SolarWind();
  EXPECT_FALSE(Panel.isVisible());  // never read: absent
  StoreFeeds();
  Form->show();
  Cycle(TView::Detailed);
  EXPECT_TRUE(Panel.isVisible());
  EXPECT_EQ(Panel.PlainText(), QStringLiteral("Solar wind (2 min ago): Bz \u221211.2 nT southward "
                                              "\u00B7 Bt 14.1 nT \u00B7 612 km/s"));
  EXPECT_TRUE(Panel.Highlighted());  // -11.2 nT: at or below -10
  EXPECT_FALSE(Panel.Stale());
  EXPECT_EQ(Panel.accessibleName(), Panel.PlainText());
  EXPECT_EQ(Panel.CompactText(),
            QStringLiteral("Bz \u221211.2 nT south \u00B7 612 km/s \u00B7 2 min ago"));
  // Forty minutes later the same values are old and no longer highlighted.
  SetClock(2023, 10, 9, 13, 18, 0, 0.0);
  Cycle(TView::Detailed);
  EXPECT_TRUE(Panel.Stale());
  EXPECT_FALSE(Panel.Highlighted());
  EXPECT_TRUE(Panel.PlainText().startsWith(QStringLiteral("Solar wind (old, 40 min ago): ")))
      << Panel.PlainText().toStdString();
  EXPECT_TRUE(Panel.CompactText().endsWith(QStringLiteral("old (40 min ago)")));
  // A northward field is said so in the compact item, and not marked.
  TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::WindField),
                      R"([{"bt": 5, "bz_gsm": 3.5, "time_tag": "2023-10-09T13:17:00"}])");
  Cycle(TView::Detailed);
  EXPECT_TRUE(Panel.PlainText().contains(QStringLiteral("Bz 3.5 nT \u00B7")))
      << Panel.PlainText().toStdString();
  EXPECT_TRUE(Panel.CompactText().startsWith(QStringLiteral("Bz 3.5 nT north \u00B7")));
  // In view and whole at the least size, with or without a place (whose tonight line takes a
  // row of the window): in the status bar, left of the data panel.
  for (const bool WithPlace : {false, true}) {
    if (WithPlace) SetPlace(AppIni::TPlace{true, 55.95, -3.19, "Edinburgh"});
    Cycle(TView::Detailed);
    QCoreApplication::processEvents();
    ASSERT_EQ(Form->size(), DesignedClient);
    EXPECT_TRUE(Panel.isVisible()) << WithPlace;
    const QRect InWindow(Panel.mapTo(Form.get(), QPoint(0, 0)), Panel.size());
    EXPECT_TRUE(Form->rect().contains(InWindow)) << WithPlace;
    EXPECT_LE(Panel.sizeHint().width(), Panel.width()) << WithPlace;
    EXPECT_LE(InWindow.right(), Form->DataPanel().mapTo(Form.get(), QPoint(0, 0)).x()) << WithPlace;
  }
  Form->hide();
}

TEST_F(NowTest, TheSolarWindReachesScreenReaders) {
  TSolarWindPanel Panel(nullptr);
  const TChartTheme Theme = TChartTheme::Light(0xF0F0F0);
  const TDateTime Now = Clock.UTCNow();
  auto Wind = [Now](double Bz) {
    Geomag::TSolarWind w;
    w.HasField = true;
    w.FieldTime = Now - 2.0 / 1440;
    w.Bz = Bz;
    w.Bt = 12;
    return w;
  };
  // Rounded first, southward only below zero as shown.
  struct {
    double Bz;
    const char* Text;
    bool Highlighted;
  } const Cases[] = {{-0.04, "Bz 0.0 nT \u00B7", false},
                     {0.04, "Bz 0.0 nT \u00B7", false},
                     {-0.05, "Bz \u22120.1 nT southward", false},
                     {-9.96, "Bz \u221210.0 nT southward", true},
                     {-9.94, "Bz \u22129.9 nT southward", false}};
  for (const auto& c : Cases) {
    Panel.Update(Wind(c.Bz), Now, 0, Theme);
    EXPECT_TRUE(Panel.PlainText().contains(QString::fromUtf8(c.Text)))
        << c.Bz << " " << Panel.PlainText().toStdString();
    EXPECT_EQ(Panel.Highlighted(), c.Highlighted) << c.Bz;
  }
  // The accessible name is the whole line without markup.
  Panel.Update(Wind(-12), Now, 0, Theme);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&Panel);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), Panel.PlainText());
  EXPECT_FALSE(a->text(QAccessible::Name).contains(QLatin1Char('<')));
  EXPECT_TRUE(Panel.text().contains(QStringLiteral("<b")));  // bold on screen
  // Told once when it turns (a name-changed event), not at every minute it stays; again at the
  // next turn. The offscreen platform has no screen reader to hear it, so the count tells.
  const int Before = Panel.Announcements();
  Panel.Update(Wind(-3), Now, 0, Theme);
  Panel.Update(Wind(-10), Now, 0, Theme);
  Panel.Update(Wind(-14), Now + 1.0 / 1440, 0, Theme);
  Panel.Update(Wind(-11), Now + 2.0 / 1440, 0, Theme);
  EXPECT_EQ(Panel.Announcements(), Before + 1);
  Panel.Update(Wind(2), Now, 0, Theme);
  Panel.Update(Wind(-10.5), Now, 0, Theme);
  EXPECT_EQ(Panel.Announcements(), Before + 2);
}

TEST_F(NowTest, BrokenFeedsCostNothingElse) {
  Cycle(TView::Detailed);
  const QImage Plain = Form->Chart().Picture().Image().copy();
  const QString PlainLabel = Label();
  using Geomag::TFeedKind;
  TestUtil::WriteFile(Docs.FeedPath(TFeedKind::KpMinute), "<html><body>502</body></html>");
  TestUtil::WriteFile(Docs.FeedPath(TFeedKind::KpSlots), std::string(SlotFeed).substr(0, 70));
  TestUtil::WriteFile(Docs.FeedPath(TFeedKind::WindField), R"({"shape": "new"})");
  Cycle(TView::Detailed);
  EXPECT_EQ(Form->Chart().Picture().Image(), Plain);
  EXPECT_EQ(Label(), PlainLabel);
  EXPECT_FALSE(Form->SolarWind().isVisible());
  const QJsonArray f =
      AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Clock.UTCNow()))["feeds"].toArray();
  const char* Expected[][2] = {{"unreadable", "an HTML page, not JSON"},
                               {"unreadable", "truncated JSON"},
                               {"unreadable", "no readable values"},
                               {"missing", "not stored"}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(f[k].toObject()["result"].toString(), Expected[k][0]);
    EXPECT_EQ(f[k].toObject()["reason"].toString(), Expected[k][1]);
  }
  // The data panel's tooltip tells of each.
  EXPECT_TRUE(Form->DataPanel().toolTip().contains("Real-time Kp: unreadable (an HTML page"));
}

TEST_F(NowTest, TheStormPictureForTheReadme) {
  // Written to AUROSCOPE_RENDER_DOCS when it names a folder, else to the test's folder.
  const char* Env = std::getenv("AUROSCOPE_RENDER_DOCS");
  const QString Out =
      Env != nullptr ? QString::fromLocal8Bit(Env) : QString::fromStdString(Dir.Dir());
  StoreFeeds();
  Form->show();
  Cycle(TView::Detailed);
  QCoreApplication::processEvents();
  const QImage Shot = Form->grab().toImage();
  EXPECT_EQ(Shot.size(), QSize(689, 366));
  ASSERT_TRUE(Shot.save(Out + "/storm-now.png"));
  Form->hide();
}

TEST_F(NowTest, TheWindowFetchesTheProductsOnTheirOwnPeriod) {
  // The products' period: 0 off, at least 5 minutes, and up to 30 s of jitter.
  EXPECT_EQ(TNowController::NowMinutesSetting(0), 0);
  EXPECT_EQ(TNowController::NowMinutesSetting(-3), 0);
  EXPECT_EQ(TNowController::NowMinutesSetting(2), 5);
  EXPECT_EQ(TNowController::NowMinutesSetting(10), 10);
  TNowController& Now = Form->NowDownloads();
  for (int i = 0; i < 20; ++i) {
    const int Ms = Now.NextDelayMs();
    EXPECT_GE(Ms, 10 * 60 * 1000);
    EXPECT_LE(Ms, 10 * 60 * 1000 + 30 * 1000);
  }
  // From a real server: the window shows the estimate once the products have arrived.
  TestUtil::TLocalServers Servers;
  const char* Bodies[] = {MinuteFeed, SlotFeed, FieldFeed, SpeedFeed};
  for (int k = 0; k < Geomag::FeedCount; ++k)
    Servers.Http(Geomag::FeedUrlPaths[k], "serve", Bodies[k]);
  SetHosts(Servers.HttpHost(), "");
  Cycle(TView::Detailed);
  EXPECT_TRUE(Label().endsWith(QStringLiteral("Kp: 4.00 (4o)"))) << Label().toStdString();
  QSignalSpy Done(Form.get(), &TMainForm::NowFinished);
  Now.Start();
  ASSERT_TRUE(Done.wait(30000));
  EXPECT_TRUE(Label().endsWith(QStringLiteral("Kp: 6.33 (6+)"))) << Label().toStdString();
  EXPECT_TRUE(Form->SolarWind().isVisible() || !Form->isVisible());
  EXPECT_FALSE(Form->SolarWind().PlainText().isEmpty());
  // The next fetch is armed.
  EXPECT_TRUE(Now.Timer->isActive());
}
