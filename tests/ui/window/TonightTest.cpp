// Tonight at the user's place: the dark hours shaded on the Detailed Forecast, the words in the
// status line, the alert gated by darkness, and the nights in the JSON.
#include <QJsonArray>

#include "geomag/sky/Sun.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Tonight.h"

using namespace Main;

namespace {

const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};

}  // namespace

TEST_F(UiTest, TheDarkHoursAreShadedBehindTheBars) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 1);
  for (const char* Theme : {"light", "night"}) {
    SetTheme(Theme);
    SetPlace(Edinburgh);
    Cycle(0);
    const TChartTheme& t = Form->Chart().Theme();
    const auto g = Form->Chart().Geometry(TView::Detailed);
    const TDateTime Start = Form->ChartView().UTCDateStart();
    // Row 40 lies above every bar of the fixture: each column shows the sun at its instant.
    int Kinds[3] = {0, 0, 0};
    for (int x = g.PlotLeft; x < g.PlotRight() - 1; ++x) {
      const TColor c = Px(x, 40);
      if (c == t.Text || c == t.NowMarker) continue;  // a midnight line, the present
      const double a =
          Geomag::SunAltitude(Edinburgh.Latitude, Edinburgh.Longitude, g.XToInstant(x, Start));
      const int Kind = a < -18 ? 2 : a < -12 ? 1 : 0;
      ++Kinds[Kind];
      const TColor Want = Kind == 0 ? t.FrameDetailed : t.DarkShade(Kind == 2);
      ASSERT_EQ(c, Want) << Theme << " column " << x << " altitude " << a;
    }
    EXPECT_GT(Kinds[0], 100) << Theme;
    EXPECT_GT(Kinds[1], 20) << Theme;
    EXPECT_GT(Kinds[2], 100) << Theme;
    EXPECT_NE(t.DarkShade(false), t.FrameDetailed);
    EXPECT_NE(t.DarkShade(true), t.DarkShade(false));
    // The Long Outlook is not shaded; and without a place nothing is.
    Cycle(1);
    EXPECT_EQ(Px(100, 40), t.FrameOutlook);
    SetPlace(AppIni::TPlace());
    Cycle(0);
    for (int x = g.PlotLeft; x < g.PlotRight() - 1; ++x) {
      if (Px(x, 40) != t.Text && Px(x, 40) != t.NowMarker) {
        ASSERT_EQ(Px(x, 40), t.FrameDetailed) << x;
      }
    }
  }
}

TEST_F(UiTest, TonightInWords) {
  // The tonight line (AuroraTonightTest.cpp has its places and its narrow widths); the status
  // line keeps the read-out and what else is true.
  auto Tonight = [this] { return Form->Tonight().text(); };
  // Tromsø at midsummer: no darkness; far from the documents, no forecast in the dark hours.
  SetPlace(AppIni::TPlace{true, 69.6492, 18.9553, "Troms\u00F8"});
  CopySet("today");
  SetClock(2023, 6, 21, 12, 0, 0, 2);
  Cycle(0);
  EXPECT_EQ(Tonight(), QString::fromUtf8("Troms\u00F8 tonight: no darkness (light summer night)"));
  SetClock(2023, 12, 21, 12, 0, 0, 1);
  Cycle(0);
  EXPECT_TRUE(Tonight().contains("tonight: unknown (no forecast for the dark hours)"))
      << Tonight().toStdString();
  EXPECT_FALSE(Tonight().contains("not expected")) << Tonight().toStdString();
  // A name with an unclosed right-to-left override is set apart: the rest reads left to right.
  SetPlace(AppIni::TPlace{true, 69.6492, 18.9553, "\u202EevilTown"});
  Cycle(0);
  EXPECT_TRUE(Tonight().startsWith(QString::fromUtf8("\u2068\u202EevilTown\u2069 tonight: ")))
      << Tonight().toStdString();
  // Without a place the line says only what else is true: here the forecast is 73 days old.
  SetPlace(AppIni::TPlace());
  Cycle(0);
  EXPECT_TRUE(Form->Tonight().isHidden());
  EXPECT_EQ(Status(), "Forecast issued 73 days ago: press Forecast (Alt+F)");
}

TEST_F(UiTest, ThePlacesAlertWaitsForDarkness) {
  // Edinburgh needs 6.67: the alert watches for Kp 7. A storm at noon and one at midnight.
  auto Write = [this](int Slot) {
    Geomag::TDayTable Table;
    auto r = Geomag::Rec(2023, 10, 9, {66, 66, 66, 66, 66, 66, 66, 66}, 66);
    r.Segment[Slot] = 7 | Geomag::KpPredicted;
    r.Thirds[Slot] = 21 | Geomag::KpPredicted;
    Table.MergeDateRec(r);
    return Table;
  };
  SetClock(2023, 10, 9, 6, 0, 0, 1);
  for (int DarkOnly : {1, 0}) {
    TestUtil::WriteFile(IniFile, "[Alert]\nDarkOnly=" + std::to_string(DarkOnly) +
                                     "\n[Location]\nLatitude=55.9533\nLongitude=-3.1883\n"
                                     "Name=Edinburgh\n");
    MakeForm();
    TTrayController& Tray = Form->Tray();
    EXPECT_EQ(Tray.Rule.DarkOnly, DarkOnly == 1);
    std::vector<TNotification> Sent;
    Tray.Notifier->Fallback = [&Sent](const TNotification& n) { Sent.push_back(n); };
    Tray.Update(SnapshotOf(Write(4)), QString(), TChartTheme());  // 12-15 UTC: daylight
    EXPECT_EQ(Tray.Episode.Record().Told.Storm, DarkOnly ? -1 : 7) << DarkOnly;
    if (DarkOnly) {
      Tray.Update(SnapshotOf(Write(7)), QString(), TChartTheme());  // 21-24 UTC: dark
      EXPECT_EQ(Tray.Episode.Record().Told.Storm, 7);
    }
  }
  // The notification names the dark hours (checked where no session bus takes it), told afresh.
  std::filesystem::remove(Dir.File("AlertEpisode.txt"));
  TestUtil::WriteFile(IniFile, "[Location]\nLatitude=55.9533\nLongitude=-3.1883\nName=Edinburgh\n");
  MakeForm();
  std::vector<TNotification> Sent;
  Form->Tray().Notifier->Fallback = [&Sent](const TNotification& n) { Sent.push_back(n); };
  const TSnapshot Storm = SnapshotOf(Write(7));
  Form->Tray().Update(Storm, QString(), TChartTheme());
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    ASSERT_EQ(Sent.size(), 1u);
    // The headline is the window's answer for tonight, then the present Kp.
    const QString Answer = TonightLine(Storm.Place, Storm.Table(), nullptr, Storm.Present(),
                                       Storm.Now, TZoneWords{nullptr, Storm.LocalOffset})
                               .Answer;
    EXPECT_TRUE(Answer.startsWith("Edinburgh tonight: ")) << Answer.toStdString();
    EXPECT_EQ(Sent[0].Summary,
              Answer + " \u00B7 Kp " + QString::fromStdString(Storm.Present().Notation()) + " now");
    EXPECT_TRUE(Sent[0].Body.contains("; dark 19:")) << Sent[0].Body.toStdString();
    // The night is go (clouds unknown, Kp enough): its sky verdict follows on a line of its own.
    EXPECT_TRUE(Sent[0].Body.section(QLatin1Char('\n'), 0, 0).endsWith(" local"))
        << Sent[0].Body.toStdString();
    EXPECT_TRUE(Sent[0]
                    .Body.section(QLatin1Char('\n'), 1)
                    .startsWith("Worth going out: Kp high enough for aurora overhead \u00B7 "))
        << Sent[0].Body.toStdString();
  }
}
