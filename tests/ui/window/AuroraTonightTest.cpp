// Where to look tonight: the tonight line at places in both hemispheres, at western longitudes
// and across the grid's 0/359 seam, in daylight and in a light summer night, from a stored or a
// served grid; the answer in view at the least window size; the grid in the data panel; the
// aurora in the JSON and in --print.
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <atomic>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraNight.h"
#include "tests/common/LocalServers.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/PanelOutput.h"
#include "ui/words/AuroraTonight.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Sky.h"

using namespace Main;

namespace {

// "2026-12-17T21:30:00Z" of an instant, as SWPC writes the grid's times.
std::string Tag(TDateTime UTC) { return AppMain::IsoUtc(UTC).toStdString(); }

// A grid with Value at the longitudes From..To (degrees east, 0..359, either way round the
// seam) and the latitudes Low..High, zero elsewhere.
struct TBand {
  int From, To, Low, High, Value;
  bool Holds(int Lon, int Lat) const {
    const bool InLon = From <= To ? Lon >= From && Lon <= To : Lon >= From || Lon <= To;
    return InLon && Lat >= Low && Lat <= High;
  }
};

// A grid observed half an hour before its forecast time, or at Observed when given.
std::string GridText(std::vector<TBand> Bands, TDateTime Forecast, TDateTime Observed = 0) {
  return AuroraGridText(
      [&Bands](int Lon, int Lat) {
        int v = 0;
        for (const auto& b : Bands)
          if (b.Holds(Lon, Lat)) v = b.Value;
        return v;
      },
      Tag(Observed != 0 ? Observed : Forecast - 0.5 / 24), Tag(Forecast));
}

}  // namespace

TEST_F(UiTest, TonightsLineAtPlacesAroundTheWorld) {
  // Each place at an instant of its evening with a grid made for it; Want is the answer, then
  // a piece of the details.
  const TDateTime Oct10 = DateTime::EncodeDateTime(2023, 10, 10, 20, 0, 0, 0);
  const TDateTime Jun21 = DateTime::EncodeDateTime(2026, 6, 21, 12, 0, 0, 0);
  const TDateTime Dec17 = DateTime::EncodeDateTime(2026, 12, 17, 8, 0, 0, 0);
  const TDateTime Dec21 = DateTime::EncodeDateTime(2026, 12, 21, 20, 0, 0, 0);
  const TDateTime Noon21 = DateTime::EncodeDateTime(2026, 12, 21, 11, 0, 0, 0);
  const struct {
    const char* Name;
    AppIni::TPlace Place;
    TDateTime Now;
    double OffsetHours;
    const char* Zone;
    std::vector<TBand> Bands;
    bool Documents;
    const char* Answer;
    const char* Details;
  } Cases[] = {
      {"Edinburgh: the horizon, the Kp now from the forecast, the computer's zone",
       {true, 55.9533, -3.1883, "Edinburgh"},
       Oct10,
       1,
       "CET",
       {{0, 359, 58, 63, 23}, {0, 359, 50, 57, 4}},
       true,
       "Edinburgh tonight: possible low in the north (23%)",
       "overhead unlikely (4%) \u00B7 Kp 3o now, Kp 7- needed overhead \u00B7 dark "},
      {"Hobart: aurora australis, a zone without an abbreviation",
       {true, -42.8821, 147.3272, "Hobart"},
       Jun21,
       10,
       "",
       {{0, 359, -52, -47, 18}},
       false,
       "Hobart tonight: aurora australis possible low in the south (18%)",
       "overhead unlikely (0%) \u00B7 Kp "},
      {"Fairbanks: a western longitude",
       {true, 64.8378, -147.7164, "Fairbanks"},
       Dec17,
       -9,
       "AKST",
       {{200, 230, 60, 70, 60}},
       false,
       "Fairbanks tonight: likely overhead (60%)",
       "low in the north likely (60%)"},
      {"the 0/359 seam",
       {true, 52.57, -0.24, "Peterborough"},
       Dec21,
       0,
       "GMT",
       {{359, 0, 50, 55, 30}},
       false,
       "Peterborough tonight: possible overhead (30%)",
       "low in the north possible (30%)"},
      {"Troms\u00F8 in the polar night",
       {true, 69.6492, 18.9553, "Troms\u00F8"},
       Dec21,
       1,
       "CET",
       {{0, 359, 65, 75, 40}},
       false,
       "Troms\u00F8 tonight: possible overhead (40%)",
       "low in the north possible (40%)"},
      {"Troms\u00F8 at noon in the polar night: twilight, the sun 2.6\u00B0 down",
       {true, 69.6492, 18.9553, "Troms\u00F8"},
       Noon21,
       1,
       "CET",
       {{0, 359, 65, 75, 40}},
       false,
       "Troms\u00F8 tonight: possible overhead",
       "twilight now \u00B7 Kp "},
      {"Troms\u00F8 at midsummer",
       {true, 69.6492, 18.9553, "Troms\u00F8"},
       Jun21,
       2,
       "CEST",
       {{0, 359, 65, 75, 90}},
       false,
       "Troms\u00F8 tonight: no darkness (light summer night)",
       ""},
  };
  for (const auto& c : Cases) {
    for (const char* f : Geomag::DocumentFileNames) std::filesystem::remove(Dir.File(f));
    if (c.Documents) CopySet("today");
    const auto Night = Geomag::NextNights(c.Place.Latitude, c.Place.Longitude, c.Now, 1)[0];
    // The grid's forecast half an hour on, or an hour before the night's start when that is
    // later; observed now at the latest.
    const TDateTime Forecast =
        Night.Dark.Any() ? std::max(c.Now + 0.5 / 24, Night.Dark.From - 1.0 / 24) : c.Now;
    TestUtil::WriteFile(Docs.AuroraPath(),
                        GridText(c.Bands, Forecast, std::min(c.Now, Forecast - 0.5 / 24)));
    Clock.Set(c.Now, c.OffsetHours);
    Clock.SetAbbreviations(c.Zone);
    SetPlace(c.Place);
    Cycle(0);
    const TTonightLabel& Label = Form->Tonight();
    ASSERT_FALSE(Label.isHidden()) << c.Name;
    EXPECT_EQ(Label.Line().Answer, QString::fromUtf8(c.Answer)) << c.Name;
    const QString Details = Label.Line().Text().mid(Label.Line().Answer.size());
    EXPECT_TRUE(Details.startsWith(QString::fromUtf8(" \u00B7 ") + QString::fromUtf8(c.Details)) ||
                *c.Details == 0)
        << c.Name << ": " << Details.toStdString();
    if (Night.Dark.Any()) {
      // The dark hours end the line, in the computer's zone at each end's own instant.
      const TZoneWords Zone{&Clock, 0};
      EXPECT_TRUE(Label.text().endsWith(" \u00B7 dark " + DarkHoursInZone(Night.Dark, Zone)))
          << c.Name << ": " << Label.text().toStdString();
      EXPECT_TRUE(Label.text().endsWith(*c.Zone ? QString(c.Zone) : QString("UTC+10")))
          << c.Name << ": " << Label.text().toStdString();
    }
    // At the least window size the answer is in view, whole; screen readers have all of it.
    Form->resize(DesignedClient);
    EXPECT_TRUE(Label.DisplayedText().startsWith(Label.Line().Answer))
        << c.Name << ": " << Label.DisplayedText().toStdString();
    EXPECT_EQ(Label.accessibleName(), Label.text()) << c.Name;
    EXPECT_GE(Label.geometry().top(), Form->ChartView().geometry().bottom()) << c.Name;
    EXPECT_LE(Label.geometry().bottom(), Form->findChild<QWidget*>("StatusBar1")->geometry().top())
        << c.Name;
  }
}

TEST_F(UiTest, TonightsLineKeepsTheAnswerWhenNarrowAndUnderThePointer) {
  CopySet("today");
  SetClock(2023, 10, 9, 12, 0, 0, 1);
  Clock.SetAbbreviations("BST");
  const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};
  SetPlace(Edinburgh);
  Cycle(0);
  const TTonightLabel& Label = Form->Tonight();
  // 9 Oct: 4.67 in the dark reaches neither Edinburgh's 5+ low in the north nor its 7-
  // overhead; no grid stored.
  const auto Night =
      Geomag::NextNights(Edinburgh.Latitude, Edinburgh.Longitude, Clock.UTCNow(), 1)[0];
  const QString Want =
      QString::fromUtf8(
          "Edinburgh tonight: unlikely low in the north \u00B7 "
          "overhead unlikely \u00B7 Kp 4o now, Kp 5+ needed low in the north \u00B7 dark ") +
      FormatDateTime("hh:nn", Night.Dark.From + 1.0 / 24) + QChar(0x2013) +
      FormatDateTime("hh:nn", Night.Dark.To + 1.0 / 24) + " BST";
  EXPECT_EQ(Label.text(), Want);
  // At the least size the line keeps its answer; the details that do not fit go from the end.
  EXPECT_TRUE(Want.startsWith(Label.DisplayedText())) << Label.DisplayedText().toStdString();
  EXPECT_TRUE(Label.DisplayedText().startsWith(Label.Line().Answer));
  // The pointer's read-out takes the status line, never the tonight line.
  Form->ChartView().PointerAt(48, 100);
  EXPECT_TRUE(Status().startsWith("Local: "));
  EXPECT_EQ(Label.text(), Want);
  Form->ChartView().PointerLeft();
  // Narrow: the details go from the end, then the answer is elided at its end.
  auto& Narrow = const_cast<TTonightLabel&>(Label);
  const QFontMetrics m = Label.fontMetrics();
  Narrow.resize(m.horizontalAdvance(Label.Line().Text(1)) + 10, Label.height());
  EXPECT_EQ(Label.DisplayedText(), Label.Line().Text(1));
  Narrow.resize(m.horizontalAdvance(Label.Line().Answer) + 4, Label.height());
  EXPECT_EQ(Label.DisplayedText(), Label.Line().Answer);
  Narrow.resize(60, Label.height());
  // Elided within the name here; the name's isolate stays closed.
  const QString Shown = Label.DisplayedText();
  ASSERT_TRUE(Shown.contains(QChar(0x2026))) << Shown.toStdString();
  EXPECT_TRUE(Label.Line().Answer.startsWith(Shown.left(Shown.indexOf(QChar(0x2026)))))
      << Shown.toStdString();
  // Across the end of summer time each end of the dark hours has its own zone.
  SetClock(2023, 10, 28, 12, 0, 0, 1);
  Clock.SetChange(DateTime::EncodeDateTime(2023, 10, 29, 1, 0, 0, 0), 0);
  Clock.SetAbbreviations("BST", "GMT");
  Cycle(0);
  const auto Change =
      Geomag::NextNights(Edinburgh.Latitude, Edinburgh.Longitude, Clock.UTCNow(), 1)[0].Dark;
  EXPECT_TRUE(Label.text().endsWith("dark " + FormatDateTime("hh:nn", Change.From + 1.0 / 24) +
                                    " BST" + QChar(0x2013) + FormatDateTime("hh:nn", Change.To) +
                                    " GMT"))
      << Label.text().toStdString();
  // Four days on the three-day forecast no longer reaches the night: the 27-day outlook's
  // daily maximum judges it, and the line says so.
  SetClock(2023, 10, 14, 18, 0, 0, 1);
  Cycle(0);
  EXPECT_EQ(Label.Line().Answer, QString::fromUtf8("Edinburgh tonight: unlikely low in the north"));
  EXPECT_EQ(Label.Line().Details.value(1), "27-day outlook: Kp 3") << Label.text().toStdString();
  // Without a place the line goes and the chart has its room back; the status line says what
  // else is true.
  const QRect WithLine = Form->ChartView().geometry();
  SetPlace(AppIni::TPlace());
  Cycle(0);
  EXPECT_TRUE(Label.isHidden());
  EXPECT_EQ(Form->ChartView().geometry().height(), WithLine.height() + TTonightLabel::LineHeight);
  EXPECT_EQ(Status(), "Forecast issued 6 days ago: press Forecast (Alt+F)");
}

TEST_F(UiTest, TheAuroraGridInTheDataPanelAndABrokenDownload) {
  TestUtil::TLocalServers Servers;
  SetHosts(Servers.HttpHost(), "");
  const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};
  const TDateTime Now = DateTime::EncodeDateTime(2026, 12, 17, 21, 0, 0, 0);
  Clock.Set(Now, 0);
  SetPlace(Edinburgh);
  const std::string Grid = GridText({{0, 359, 58, 63, 23}}, Now + 0.5 / 24);
  Servers.Http(Geomag::AuroraGridUrlPath, "serve", Grid);
  const std::atomic<bool> Never{false};
  Form->Model().SetNowReport(Retriever->FetchNow(Never));
  Form->DisplayData();
  QString Tip = Form->DataPanel().toolTip();
  EXPECT_TRUE(Tip.contains("Aurora grid: forecast for 17 Dec 21:30, observation 0 min ago"))
      << Tip.toStdString();
  EXPECT_TRUE(Form->Tonight().Line().Answer.endsWith("low in the north (23%)"))
      << Form->Tonight().Line().Answer.toStdString();
  // A broken grid is refused: the stored one stays in use, and the panel says why.
  Servers.Http(Geomag::AuroraGridUrlPath, "serve", Grid.substr(0, 4000), "&modified=2030000000");
  Form->Model().SetNowReport(Retriever->FetchNow(Never));
  Tip = Form->DataPanel().toolTip();
  EXPECT_TRUE(
      Tip.contains("Aurora grid: forecast for 17 Dec 21:30, observation 0 min ago; last "
                   "download failed: truncated JSON"))
      << Tip.toStdString();
  Form->DisplayData();
  EXPECT_TRUE(Form->Tonight().Line().Answer.endsWith("low in the north (23%)"));
  // Two hours on, the stored grid is old: the panel says so and the line goes on without it.
  Clock.Set(Now + 2.0 / 24, 0);
  Form->DisplayData();
  EXPECT_TRUE(Form->DataPanel().toolTip().contains(
      "observation 2 h ago; old, not used for tonight; last download failed"))
      << Form->DataPanel().toolTip().toStdString();
  EXPECT_EQ(Form->Tonight().Line().Answer,
            QString::fromUtf8("Edinburgh tonight: unknown (no forecast for the dark hours)"));
  Clock.Set(Now, 0);
  // An unreadable stored grid: the line goes on from the Kp alone.
  TestUtil::WriteFile(Docs.AuroraPath(), "<html>gone</html>");
  Form->DisplayData();
  EXPECT_TRUE(
      Form->DataPanel().toolTip().contains("Aurora grid: unreadable (an HTML page, not JSON)"))
      << Form->DataPanel().toolTip().toStdString();
  EXPECT_EQ(Form->Tonight().Line().Answer,
            QString::fromUtf8("Edinburgh tonight: unknown (no forecast for the dark hours)"));
}

TEST_F(UiTest, OneWordForTheNightInEveryOutput) {
  // Each set at Edinburgh at 22:00 UTC, in the dark, with a fresh grid: a storm night whose grid
  // makes it likely, and a quiet one whose grid gives 2%. Every output that tells of tonight
  // names the same level, and --json's verdict is that level too.
  CopySet("today");
  const AppIni::TPlace Edinburgh{true, 55.9533, -3.1883, "Edinburgh"};
  const struct {
    const char* Name;
    TDateTime Now;
    int Percent;
    const char* Want;  // the level, where the grid alone decides it
  } Sets[] = {
      {"storm", DateTime::EncodeDateTime(2023, 10, 9, 22, 0, 0, 0), 60, "likely"},
      {"quiet", DateTime::EncodeDateTime(2023, 10, 4, 22, 0, 0, 0), 2, nullptr},
  };
  const QRegularExpression Level("tonight: (likely|possible|unlikely|unknown) ");
  const QRegularExpression Chances(
      "\\b(likely|possible|unlikely|unknown)\\b[^\u00B7\n]*\\((\\d+)%\\)");
  for (const auto& Set : Sets) {
    TestUtil::WriteFile(Docs.AuroraPath(), GridText({{0, 359, 45, 70, Set.Percent}}, Set.Now));
    Clock.Set(Set.Now, 0);
    SetPlace(Edinburgh);
    Cycle(0);
    const Main::TSnapshot& s = *Form->Model().Snapshot();
    const QJsonObject Night =
        AppMain::StatusJson(s)["tonight"].toObject()["nights"].toArray()[0].toObject();
    const QString Verdict = Night["verdict"].toString();
    if (Set.Want != nullptr) {
      EXPECT_EQ(Verdict, Set.Want) << Set.Name;
    }
    // The answer's level is the better of the two.
    EXPECT_TRUE(Verdict == Night["horizon"].toString() || Verdict == Night["overhead"].toString())
        << Set.Name;
    QString Error;
    const struct {
      const char* Output;
      QString Text;
    } Outputs[] = {
        {"tonight line", Form->Tonight().text()},
        {"tray tooltip", Form->Tray().TrayToolTipText},
        {"--print", AppMain::StatusText(s)},
        {"--format {tonight}",
         AppMain::TFormatTemplate::Parse("{tonight}", Error).Apply(s, AppMain::TPanelSettings())},
        {"--waybar's tooltip", AppMain::PanelTooltipLines(s).join('\n')},
    };
    for (const auto& o : Outputs) {
      const auto m = Level.match(o.Text);
      ASSERT_TRUE(m.hasMatch()) << Set.Name << ", " << o.Output << ": " << o.Text.toStdString();
      EXPECT_EQ(m.captured(1), Verdict) << Set.Name << ", " << o.Output;
      // A percentage stands only beside the word the grid gives: 2% never beside "possible".
      auto Parts = Chances.globalMatch(o.Text);
      while (Parts.hasNext()) {
        const auto p = Parts.next();
        EXPECT_EQ(p.captured(1),
                  Geomag::AuroraVerdictText(Geomag::GridVerdict(p.captured(2).toInt())))
            << Set.Name << ", " << o.Output << ": " << o.Text.toStdString();
      }
    }
  }
}
