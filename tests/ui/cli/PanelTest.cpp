// The present Kp for panels: waybar's line, i3blocks' lines and urgent state, --format's
// fields, the snippets the README and the man page show, --follow, and the front that prints
// without the window's libraries.
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <array>
#include <tuple>

#include "geomag/sky/AuroraGrid.h"
#include "geomag/space/NextHour.h"
#include "tests/geomag/AuroraGridText.h"
#include "tests/ui/cli/ProgramRun.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/cli/FormatTemplate.h"
#include "ui/cli/Front.h"
#include "ui/cli/JsonWriter.h"
#include "ui/cli/PanelOutput.h"
#include "ui/words/ClassColours.h"
#include "ui/words/Language.h"

using UiTest = TRoomTest;

namespace {

// At 9 Oct 2023 12:40 UTC the "today" set and these products give a running estimate of 6.33
// (6+, G2) and a southward Bz.
const char* MinuteFeed = R"([
  {"time_tag": "2023-10-09T12:38:00", "kp_index": 6, "estimated_kp": 6.33, "kp": "6P"},
  {"time_tag": "2023-10-09T12:39:00", "kp_index": 6, "estimated_kp": 6.33, "kp": "6P"}])";
const char* FieldFeed = R"([{"bt": 14.1, "bz_gsm": -11.2, "time_tag": "2023-10-09T12:38:00"}])";
const char* SpeedFeed = R"({"WindSpeed": "612", "TimeStamp": "2023-10-09 12:38:00.000"})";
// libfaketime preloaded (its wrapper's semaphores can clash with stale ones of other runs): the
// clock starts at that instant, in the program's zone, UTC.
const char* FakeNow = "@2023-10-09 12:40:00";
const char* FakeLib = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

void StoreFeeds(const Geomag::TDocumentSet& Docs) {
  TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::KpMinute), MinuteFeed);
  TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::WindField), FieldFeed);
  TestUtil::WriteFile(Docs.FeedPath(Geomag::TFeedKind::WindSpeed), SpeedFeed);
}

// "#rrggbb" of the chart's colour value (red in the low byte).
QString Hex(TColor c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

class PanelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CopySet("today");
    StoreFeeds(Docs);
  }
  Main::TSnapshot At(const AppIni::TPlace& Place = {}) const {
    return ::SnapshotOf(Docs, Place, DateTime::EncodeDateTime(2023, 10, 9, 12, 40, 0, 0));
  }
};

TEST_F(PanelTest, WaybarLineOfOneSnapshot) {
  const Main::TSnapshot s = At({true, 55.95, -3.19, "Loch & <Glen>"});
  const QByteArray Line = AppMain::WaybarLine(s);
  EXPECT_FALSE(Line.contains('\n'));
  const QJsonObject j = QJsonDocument::fromJson(Line).object();
  EXPECT_EQ(j["text"].toString(), "Kp 6+");
  EXPECT_EQ(j["alt"].toString(), "storm");
  EXPECT_EQ(j["class"].toArray(), QJsonArray({"kp", "storm", "g2", "estimated"}));
  EXPECT_EQ(j["percentage"].toInt(), 19 * 100 / 27);
  const QStringList Tip = j["tooltip"].toString().split('\n');
  ASSERT_EQ(Tip.size(), 6) << j["tooltip"].toString().toStdString();
  EXPECT_EQ(Tip[0], "Kp 6.33 (6+) STORM G2, estimated, 12-15 UTC");
  // The place's name stays text under Pango markup.
  EXPECT_TRUE(Tip[1].contains("Loch &amp; &lt;Glen&gt;")) << Tip[1].toStdString();
  EXPECT_EQ(Tip[2], "Running estimate from 1 min ago");
  EXPECT_EQ(Tip[3], "Solar wind: Bz -11.2 nT \u00B7 Bt 14.1 nT \u00B7 612 km/s (2 min ago)");
  // The radio numbers the documents give (the outlook's flux for today, the last whole day's A).
  EXPECT_EQ(Tip[4],
            "Solar flux 150 (the 27-day outlook's for today) \u00B7 A index 51 (Sat 7 Oct)");
  EXPECT_EQ(Tip[5], "Forecast issued 24 h ago");
  // Past 30 minutes the estimate (12:39) and the solar wind (12:38) are old, each on its own.
  for (const auto& [Minutes, Estimate, Wind] :
       {std::tuple{29, "Running estimate from 30 min ago",
                   "Solar wind old: Bz -11.2 nT \u00B7 Bt 14.1 nT \u00B7 612 km/s (31 min ago)"},
        std::tuple{100, "Running estimate old: from 1 h ago",
                   "Solar wind old: Bz -11.2 nT \u00B7 Bt 14.1 nT \u00B7 612 km/s (1 h ago)"}}) {
    const QStringList Later =
        AppMain::PanelTooltipLines(::SnapshotOf(Docs, {}, s.Now + Minutes / 1440.0));
    ASSERT_EQ(Later.size(), 5) << Later.join('\n').toStdString();
    EXPECT_EQ(Later[1], QString::fromUtf8(Estimate)) << Minutes;
    EXPECT_EQ(Later[2], QString::fromUtf8(Wind)) << Minutes;
  }
  // Nothing stored for the present: a line that still reads, without a level or a kind.
  const Main::TSnapshot Far = ::SnapshotOf(Docs, {}, s.Now + 400);
  const QJsonObject n = QJsonDocument::fromJson(AppMain::WaybarLine(Far)).object();
  EXPECT_EQ(n["text"].toString(), "Kp -");
  EXPECT_EQ(n["alt"].toString(), "none");
  EXPECT_EQ(n["class"].toArray(), QJsonArray({"kp", "none"}));
  EXPECT_EQ(n["percentage"].toInt(), 0);
}

TEST_F(PanelTest, I3BlocksLinesColoursAndUrgency) {
  const Main::TSnapshot s = At();
  AppMain::TPanelSettings Panel;
  Panel.Alert = Geomag::TAlertRule::From(5, -1, 24, false, 0, 0);
  AppMain::TI3BlocksOutput o = AppMain::I3BlocksOutput(s, Panel);
  EXPECT_EQ(o.Text, "Kp 6+\n6+\n#e01000\n");
  EXPECT_TRUE(o.Urgent);
  // A threshold above the present value, or none at all, is not urgent.
  for (int AlertKp : {7, 0}) {
    Panel.Alert = Geomag::TAlertRule::From(AlertKp, -1, 24, false, 0, 0);
    EXPECT_FALSE(AppMain::I3BlocksOutput(s, Panel).Urgent) << AlertKp;
  }
  // Only in the dark hours at the place: 12:40 UTC is daylight in Edinburgh.
  Panel.Alert = Geomag::TAlertRule::From(-1, 13, 24, true, 55.95, -3.19);
  EXPECT_FALSE(AppMain::I3BlocksOutput(s, Panel).Urgent);
  Panel.Alert.DarkOnly = false;
  EXPECT_TRUE(AppMain::I3BlocksOutput(s, Panel).Urgent);
  // The panels' colours are the chart's, designed and colour-blind-safe.
  for (int c = 0; c < Geomag::KpClassCount; ++c) {
    const Geomag::TKp Kp =
        Geomag::TKp::FromThirds(std::array{0, 12, 15}[c], Geomag::TKpKind::Observed);
    EXPECT_EQ(AppMain::ClassColour(Kp, false), Hex(Main::KpClassColorTab[c])) << c;
    EXPECT_EQ(AppMain::ClassColour(Kp, true), Hex(Main::SafeClassColorTab[c])) << c;
  }
}

TEST_F(PanelTest, FormatFields) {
  const Main::TSnapshot s = At();
  const AppMain::TPanelSettings Panel;
  struct {
    const char* Template;
    const char* Want;
  } const Cases[] = {
      {"{kp} {notation} {value} {thirds}", "6 6+ 6.33 19"},
      {"{class}/{level}/{kind}/{slot}", "storm/G2/estimated/12-15 UTC"},
      {"{colour}", "#e01000"},
      {"{bz} {bt} {speed}", "-11.2 14.1 612"},
      {"{age}", "24 h"},
      {"{tonight}", ""},
      {"{{kp}} {{{kp}}} }}", "{kp} {6} }"},
      {"%{{F{colour}}}Kp {notation}%{{F-}}", "%{F#e01000}Kp 6+%{F-}"},
  };
  for (const auto& c : Cases) {
    QString Error;
    const auto t = AppMain::TFormatTemplate::Parse(c.Template, Error);
    EXPECT_EQ(Error, "") << c.Template;
    EXPECT_EQ(t.Apply(s, Panel), c.Want) << c.Template;
  }
  // The aurora chance at the place (Hobart, 23:40 there) from a fresh grid; none from an old one.
  QString ChanceError;
  const auto Chance = AppMain::TFormatTemplate::Parse("<{overhead}|{horizon}>", ChanceError);
  for (const auto& [Observed, Want] :
       {std::pair{"2023-10-09T11:10:00Z", "<7%|7%>"}, std::pair{"2023-10-09T11:09:00Z", "<|>"}}) {
    TestUtil::WriteFile(Docs.AuroraPath(), AuroraGridText([](int, int) { return 7; }, Observed,
                                                          "2023-10-09T13:00:00Z"));
    EXPECT_EQ(Chance.Apply(At({true, -42.88, 147.33, "Hobart"}), Panel), Want) << Observed;
  }
  // Where to look and the night's verdict: nothing without a place; at Hobart (23:40 there)
  // from a fresh grid, overhead where the grid is strong overhead, else toward the south.
  for (const char* Field : {"{go}", "{look}", "{watch}"}) {
    QString Error;
    EXPECT_EQ(AppMain::TFormatTemplate::Parse(Field, Error).Apply(s, Panel), "") << Field;
  }
  QString LookError;
  const auto Look = AppMain::TFormatTemplate::Parse("{look}|{go}", LookError);
  const struct {
    int (*Value)(int, int);
    const char* Look;
  } Looks[] = {{[](int, int) { return 60; }, "overhead likely|"},
               {[](int, int Lat) { return Lat <= -46 ? 60 : 0; }, "south likely|"},
               {[](int, int) { return 3; }, "|"}};
  for (const auto& l : Looks) {
    TestUtil::WriteFile(Docs.AuroraPath(),
                        AuroraGridText(l.Value, "2023-10-09T12:30:00Z", "2023-10-09T13:00:00Z"));
    const QString Text = Look.Apply(At({true, -42.88, 147.33, "Hobart"}), Panel);
    EXPECT_EQ(Text.section('|', 0, 0) + "|", QString::fromUtf8(l.Look)) << l.Look;
    EXPECT_FALSE(Text.section('|', 1).isEmpty()) << l.Look;  // the sky's verdict
  }
  // Every field reads, and the README names each one.
  const std::string Readme = TestUtil::ReadFile(std::string(AUROSCOPE_SOURCE_DIR) + "/README.md");
  for (const QString& Name : AppMain::FormatFieldNames()) {
    QString Error;
    AppMain::TFormatTemplate::Parse("{" + Name + "}", Error);
    EXPECT_EQ(Error, "") << Name.toStdString();
    EXPECT_NE(Readme.find("`{" + Name.toStdString() + "}`"), std::string::npos)
        << Name.toStdString();
  }
  // Bad templates name what is wrong.
  for (const char* Bad : {"Kp {nope}", "Kp {kp", "Kp }"}) {
    QString Error;
    AppMain::TFormatTemplate::Parse(Bad, Error);
    EXPECT_NE(Error, "") << Bad;
  }
  QString Error;
  AppMain::TFormatTemplate::Parse("Kp {nope}", Error);
  EXPECT_TRUE(Error.contains("{nope}")) << Error.toStdString();
  // Numbers in the language's form; the class and the colour stay tokens.
  Main::InstallLanguage("de");
  QString Unused;
  EXPECT_EQ(
      AppMain::TFormatTemplate::Parse("{value} {bz} {class} {colour}", Unused).Apply(s, Panel),
      "6,33 -11,2 storm #e01000");
  Main::InstallLanguage("en");
}

TEST_F(PanelTest, TheHelpListsEveryFieldTheReadmeLists) {
  // The fields of the README's --format table (its first column), and of --help's list.
  const QRegularExpression Field(QStringLiteral("\\{(\\w+)\\}"));
  auto Names = [&Field](const QString& Text) {
    QStringList List;
    for (auto m = Field.globalMatch(Text); m.hasNext();) List << m.next().captured(1);
    List.sort();
    return List;
  };
  QString Table;
  const QString Readme =
      QString::fromStdString(TestUtil::ReadFile(std::string(AUROSCOPE_SOURCE_DIR) + "/README.md"));
  for (const QString& Line : Readme.split(QLatin1Char('\n')))
    if (Line.startsWith(QStringLiteral("| `{"))) Table += Line.section(QLatin1Char('|'), 1, 1);
  const QString Help = AppMain::ParseCommandLine({"auroscope", "--help"}).HelpText;
  const qsizetype From = Help.indexOf(QStringLiteral("Fields:"));
  const qsizetype To = Help.indexOf(QStringLiteral("--follow"), From);
  ASSERT_TRUE(From >= 0 && To > From) << Help.toStdString();
  const QStringList Listed = Names(Help.mid(From, To - From));
  EXPECT_EQ(Listed, Names(Table));
  QStringList Fields = AppMain::FormatFieldNames();
  Fields.sort();
  EXPECT_EQ(Listed, Fields);
  // The list's lines keep to 79 columns.
  for (const QString& Line : Help.mid(From, To - From).split(QLatin1Char('\n')))
    EXPECT_LE(Line.size(), 79) << Line.toStdString();
}

// The program with the "today" set, the products above and a place, as a panel runs it: through
// the shell, "auroscope" found on the PATH, at the fake present.
class PanelProgramTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Home = QString::fromStdString(Dir.File("home"));
    Folder = TestUtil::ProgramFolder(Home, "today");
    StoreFeeds(Geomag::TDocumentSet(Folder));
    TestUtil::WriteFile(Folder + "auroscope.ini",
                        "[Location]\nLatitude=55.95\nLongitude=-3.19\nName=Edinburgh\n"
                        "[Alert]\nKp=5\n");
  }
  QProcessEnvironment Env() const {
    QProcessEnvironment e;
    const QString Bin = QFileInfo(QStringLiteral(AUROSCOPE_PROGRAM)).absolutePath();
    e.insert("PATH", Bin + ":" + qEnvironmentVariable("PATH"));
    e.insert("HOME", Home);
    e.insert("XDG_DATA_HOME", Home + "/share");
    e.insert("LC_ALL", "C");
    e.insert("TZ", "UTC");
    return e;
  }
  // Runs the shell command at the fake present; its output and exit code.
  int Shell(const QString& Command, QString* Out, bool Fake = true) const {
    QProcess p;
    QProcessEnvironment e = Env();
    if (Fake) {
      e.insert("LD_PRELOAD", FakeLib);
      e.insert("FAKETIME", FakeNow);
      // Under AddressSanitizer the preloaded library comes before its runtime, which is fine.
      const QString Asan = e.value("ASAN_OPTIONS");
      e.insert("ASAN_OPTIONS", Asan + (Asan.isEmpty() ? "" : ":") + "verify_asan_link_order=0");
    }
    p.setProcessEnvironment(e);
    p.start("sh", {"-c", Command});
    if (!p.waitForFinished(60000)) return -1;
    *Out = QString::fromUtf8(p.readAllStandardOutput());
    LastErr = p.readAllStandardError().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  }
  // A command that keeps printing, read line by line by a reader that goes after Lines lines:
  // the command's own exit code once its reader has gone.
  static QString FirstLineOf(const QString& Command, int Lines = 1) {
    return QString("bash -c '%1 | sed -u %2q; exit ${PIPESTATUS[0]}'")
        .arg(QString(Command).replace("'", "'\\''"))
        .arg(Lines);
  }
  // Starts a command that keeps printing; waits for its first line.
  void StartFollower(QProcess& p, const QString& Command, QString* First) const {
    p.setProcessEnvironment(Env());
    p.start("sh", {"-c", Command});
    ASSERT_TRUE(p.waitForStarted());
    for (int i = 0; i < 200 && !p.canReadLine(); ++i) p.waitForReadyRead(100);
    ASSERT_TRUE(p.canReadLine()) << Command.toStdString();
    *First = QString::fromUtf8(p.readLine());
  }
  QString Home;
  std::string Folder;
  mutable std::string LastErr;  // the standard error of the last Shell
};

// The snippets as README and the man page show them (the man page writes "-" as "\-").
struct TSnippet {
  const char* Panel;
  const char* Command;
  const char* Shape;  // a pattern for the whole output
  bool Follows;       // keeps running: its first line is checked
};
const TSnippet Snippets[] = {
    {"waybar", "auroscope --waybar --follow",
     R"(\{"alt":"storm","class":\["kp","storm","g2","estimated"\],"percentage":70,)"
     R"("text":"Kp 6\+","tooltip":"Kp 6\.33 [^"]*"\}\n)",
     true},
    {"polybar", "auroscope --follow --format '%{{F{colour}}}Kp {notation}%{{F-}}'",
     R"(%\{F#e01000\}Kp 6\+%\{F-\}\n)", true},
    {"i3blocks", "auroscope --i3blocks", R"(Kp 6\+\n6\+\n#e01000\n)", false},
    {"conky", "auroscope --format 'Kp {notation} {class} {age}'", R"(Kp 6\+ storm 24 h\n)", false},
    {"KDE", "auroscope --format 'Kp {notation} {level} {kind}'", R"(Kp 6\+ G2 estimated\n)", false},
    {"Argos",
     "auroscope --format 'Kp {notation} | color={colour}\n---\nKp {value}, {kind}, {slot}\n"
     "{tonight}\nBz {bz} nT, {speed} km/s | font=monospace'",
     R"(Kp 6\+ \| color=#e01000\n---\nKp 6\.33, estimated, 12-15 UTC\n.* tonight: .*\n)"
     R"(Bz -11\.2 nT, 612 km/s \| font=monospace\n)",
     false},
};

TEST_F(PanelProgramTest, TheDocumentedSnippetsRun) {
  // The README's code blocks are indented by four spaces.
  const std::string Readme =
      QString::fromStdString(TestUtil::ReadFile(std::string(AUROSCOPE_SOURCE_DIR) + "/README.md"))
          .replace("\n    ", "\n")
          .toStdString();
  QString Man = QString::fromStdString(
      TestUtil::ReadFile(std::string(AUROSCOPE_SOURCE_DIR) + "/data/auroscope.1"));
  Man.replace("\\-", "-").replace("\\e", "\\");
  for (const TSnippet& s : Snippets) {
    EXPECT_NE(Readme.find(s.Command), std::string::npos) << s.Panel << " not in the README";
    EXPECT_TRUE(Man.contains(s.Command)) << s.Panel << " not in the man page";
    QString Out;
    if (s.Follows) {
      // The reader takes one line and goes: the follower ends with it.
      EXPECT_EQ(Shell(FirstLineOf(s.Command), &Out), 0) << s.Panel;
    } else {
      const int Code = Shell(s.Command, &Out);
      // i3blocks is urgent: the estimate reaches the alert threshold set, Kp 5.
      EXPECT_EQ(Code, QString(s.Panel) == "i3blocks" ? 33 : 0) << s.Panel << ": " << LastErr;
    }
    EXPECT_TRUE(QRegularExpression(QString("\\A(?:%1)\\z").arg(s.Shape)).match(Out).hasMatch())
        << s.Panel << ": " << Out.toStdString();
  }
  // Below the threshold the block is not urgent; a bad template is a bad command line.
  TestUtil::WriteFile(Folder + "auroscope.ini", "[Alert]\nKp=8\n");
  QString Out;
  EXPECT_EQ(Shell("auroscope --i3blocks", &Out), 0);
  EXPECT_EQ(Shell("auroscope --format 'Kp {nope}' 2>&1", &Out), 2);
  EXPECT_TRUE(Out.contains("{nope}")) << Out.toStdString();
  for (const char* Bad :
       {"--follow --print", "--follow --json --download", "--waybar --json", "--follow"}) {
    EXPECT_EQ(Shell(QString("auroscope ") + Bad, &Out), 2) << Bad;
  }
  // JSON: one line for a reader, indented at a terminal, the same object either way.
  EXPECT_EQ(Shell("auroscope --json", &Out), 0);
  EXPECT_EQ(Out.count('\n'), 1);
  const QJsonObject Piped = QJsonDocument::fromJson(Out.toUtf8()).object();
  EXPECT_EQ(Piped["present"].toObject()["notation"].toString(), "6+");
  EXPECT_EQ(Shell("script -qec 'auroscope --json' /dev/null", &Out), 0);
  EXPECT_TRUE(Out.contains("\n    \"days\"")) << Out.left(200).toStdString();
  // The same object, but for the instant, which moves on under faketime.
  QJsonObject Indented = QJsonDocument::fromJson(Out.remove('\r').toUtf8()).object();
  QJsonObject Line = Piped;
  Indented.remove("now");
  Line.remove("now");
  EXPECT_TRUE(Indented == Line);
}

TEST_F(PanelProgramTest, FollowPrintsWhatChangesAndEndsWithItsReader) {
  // The real present: the documents are years old, so the age is in days and there is no value.
  // The reader takes two lines and goes.
  QProcess p;
  QString First;
  StartFollower(
      p, FirstLineOf("auroscope --follow --format '{notation} [{age}] <{overhead}>{power}'", 5),
      &First);
  EXPECT_TRUE(QRegularExpression(R"(\A- \[\d+ days\] <>\n\z)").match(First).hasMatch())
      << First.toStdString();
  auto NextLine = [&p] {
    for (int i = 0; i < 100 && !p.canReadLine(); ++i) p.waitForReadyRead(100);
    return QString::fromUtf8(p.readLine());
  };
  // A stored file changes: a new line, from the stored data alone.
  std::filesystem::remove(Folder + "GMForecast.txt");
  EXPECT_EQ(NextLine(), "- [] <>\n");
  // An aurora grid arrives: the chance at the place (a grid of 7% everywhere)...
  // (observed a minute ago by the real clock: an older grid's chance is not shown)
  const QDateTime Utc = QDateTime::currentDateTimeUtc();
  auto Tag = [](const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")).toStdString();
  };
  TestUtil::WriteFile(
      Folder + Geomag::AuroraGridFileName,
      AuroraGridText([](int, int) { return 7; }, Tag(Utc.addSecs(-60)), Tag(Utc.addSecs(1800))));
  EXPECT_TRUE(
      QRegularExpression(R"(\A- \[\] <(7%|daylight|twilight)>\n\z)").match(NextLine()).hasMatch());
  // The hemispheric power arrives: the place's hemisphere's power...
  TestUtil::WriteFile(
      Folder + Geomag::HemiPowerFileName,
      Utc.addSecs(-60).toString(QStringLiteral("yyyy-MM-dd_HH:mm ")).toStdString() +
          Utc.addSecs(1800).toString(QStringLiteral("yyyy-MM-dd_HH:mm")).toStdString() +
          " 52 40\n");
  EXPECT_TRUE(QRegularExpression(R"(\A- \[\] <(7%|daylight|twilight)>\d\d GW\n\z)")
                  .match(NextLine())
                  .hasMatch());
  // ...and the place taken away in the window's settings file takes it away at once.
  TestUtil::WriteFile(Folder + "auroscope.ini", "[Alert]\nKp=5\n");
  EXPECT_EQ(NextLine(), "- [] <>52 GW\n");
  // The reader has gone: the follower ends quietly.
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(p.readAllStandardError(), "");
  // While it runs it maps none of the window's libraries; SIGTERM ends it as quietly.
  QProcess q;
  StartFollower(q, "exec auroscope --follow --waybar", &First);
  EXPECT_TRUE(First.startsWith("{\"alt\":\"none\"")) << First.toStdString();
  const std::string Maps = TestUtil::ReadFile("/proc/" + std::to_string(q.processId()) + "/maps");
  EXPECT_NE(Maps.find("libQt6Core"), std::string::npos);
  for (const char* Lib : {"libQt6Widgets", "libQt6Gui", "libQt6DBus", "libX11", "libcurl"})
    EXPECT_EQ(Maps.find(Lib), std::string::npos) << Lib;
  q.terminate();
  ASSERT_TRUE(q.waitForFinished(10000));
  EXPECT_EQ(q.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(q.exitCode(), 0);
}

TEST_F(PanelProgramTest, TheFrontLoadsNoWindowLibraries) {
  QProcess Ldd;
  Ldd.start("ldd", {QStringLiteral(AUROSCOPE_PROGRAM)});
  ASSERT_TRUE(Ldd.waitForFinished(30000));
  const QString Libs = QString::fromUtf8(Ldd.readAllStandardOutput());
  EXPECT_TRUE(Libs.contains("libQt6Core")) << Libs.toStdString();
  for (const char* Lib : {"libQt6Widgets", "libQt6Gui", "libQt6DBus", "libX11", "libcurl"})
    EXPECT_FALSE(Libs.contains(Lib)) << Lib;
  // The window program beside it has them, and the front hands it the rest.
  QString Out;
  EXPECT_EQ(Shell("auroscope --bogus", &Out, false), 2);
  EXPECT_EQ(Shell("auroscope --version", &Out, false), 0);
  EXPECT_EQ(Out, "auroscope 1.2.0\n");
}

TEST_F(PanelProgramTest, TheChosenLanguageOverAnotherSystemLocale) {
  // LANGUAGE=de over LANG=C.UTF-8: Qt's system locale says German (by LANGUAGE) while the C
  // library's is C; the numbers and the class word must still be German.
  QString Out;
  Shell("env -u LC_ALL LANGUAGE=de LANG=C.UTF-8 auroscope --print", &Out);
  EXPECT_TRUE(Out.startsWith("Jetzt (")) << Out.toStdString();
  EXPECT_TRUE(Out.contains("Kp 6,33 (6+) STORM G2 (Sturm)")) << Out.toStdString();
  Shell("env -u LC_ALL LANGUAGE=fr LANG=de_DE.UTF-8 auroscope --waybar", &Out);
  EXPECT_TRUE(Out.contains("Kp 6,33 (6+) STORM G2 (temp\u00EAte)")) << Out.toStdString();
}

TEST_F(UiTest, TheFrontFindsTheWindowProgram) {
  // Beside the front in a build; under the prefix once installed or unpacked; else nothing.
  const std::string Build = Dir.File("build/"), Root = Dir.File("root/usr/");
  std::filesystem::create_directories(Root + "bin");
  auto Program = [](const std::string& Path) {
    std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
    TestUtil::WriteFile(Path, "#!/bin/sh\n");
    std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
  };
  Program(Build + "libexec/auroscope/auroscope");
  Program(Root + "libexec/auroscope/auroscope");
  EXPECT_EQ(AppMain::WindowProgramPath(Build + "auroscope", "../libexec"),
            Build + "libexec/auroscope/auroscope");
  EXPECT_EQ(AppMain::WindowProgramPath(Root + "bin/auroscope", "../libexec"),
            Root + "libexec/auroscope/auroscope");
  EXPECT_EQ(AppMain::WindowProgramPath(Root + "bin/auroscope", "../lib/elsewhere"), "");
  // A file that cannot be run is not the program.
  std::filesystem::permissions(Root + "libexec/auroscope/auroscope",
                               std::filesystem::perms::owner_read);
  EXPECT_EQ(AppMain::WindowProgramPath(Root + "bin/auroscope", "../libexec"), "");
}

}  // namespace

// The direct JSON writer gives, byte for byte, what QJsonDocument writes for the same value:
// the snapshots of a storm with a place and a download's report, a quiet day without a place,
// no data at all, and SWPC's messages; both layouts; and values at the edges of the format.
TEST_F(PanelTest, TheJsonWriterWritesQtsBytes) {
  const Geomag::TDocumentSet Empty(Dir.File("nothing") + "/");
  std::filesystem::create_directories(Dir.File("messages"));
  const Geomag::TDocumentSet WithMessages(Dir.File("messages") + "/");
  std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/messages/storm.json",
                             WithMessages.MessagesPath());
  Main::TSnapshot Storm = At({true, 55.95, -3.19, "Loch & \"Glen\"\tN\u00e6s"});
  Storm.HaveReport = true;
  Storm.Report.Doc[0].Outcome = Geomag::TDocOutcome::Failed;
  Storm.Report.Doc[0].Reason = "HTTP 404 \"Not Found\" \u2013 \\x";
  Main::TSnapshot Messages =
      ::SnapshotOf(WithMessages, {}, DateTime::EncodeDateTime(2026, 4, 26, 17, 0, 0, 0));
  Messages.Events = Main::EventsAt(Messages.Read, Messages.Now);
  ASSERT_FALSE(Messages.Events.empty());
  const struct {
    const char* Name;
    Main::TSnapshot Snapshot;
  } Cases[] = {
      {"storm with a place", Storm},
      {"quiet without a place",
       ::SnapshotOf(Docs, {}, DateTime::EncodeDateTime(2023, 10, 8, 13, 40, 0, 0))},
      {"no data", ::SnapshotOf(Empty, {}, DateTime::EncodeDateTime(2026, 11, 4, 12, 0, 0, 0))},
      {"messages", Messages}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    const AppMain::TJson j = AppMain::StatusJsonValue(c.Snapshot);
    const QJsonDocument Qt(AppMain::StatusJson(c.Snapshot));
    EXPECT_EQ(j.ToJson(true), Qt.toJson(QJsonDocument::Indented));
    EXPECT_EQ(j.ToJson(false), Qt.toJson(QJsonDocument::Compact));
    const QByteArray Line = AppMain::WaybarLine(c.Snapshot);
    EXPECT_EQ(Line, QJsonDocument::fromJson(Line).toJson(QJsonDocument::Compact));
  }

  // The edges: escapes, characters beyond ASCII (a pair and lone surrogates), numbers Qt writes
  // in exponent form or as null, empty and nested containers, keys out of order.
  AppMain::TJson Edge = AppMain::TJson::Object();
  AppMain::TJson Numbers = AppMain::TJson::Array();
  for (double d : {4.0, -0.0, 0.1, 4.666666666666667, -55.95, 1e-7, 1e16, 123456789012345678.0,
                   std::nan(""), -std::numeric_limits<double>::infinity()})
    Numbers.Append(d);
  Numbers.Append(qint64(9007199254740993LL));
  Numbers.Append(-2147483647 - 1);
  Edge[QStringLiteral("numbers")] = Numbers;
  Edge[QStringLiteral("text")] = QString::fromUtf16(
      u"q\"b\\s/\b\f\n\r\t\u0001\u001f\u007f \u00e6\u20ac\U0001F600 \xD800x\xDC00");
  Edge[QStringLiteral("Z")] = true;
  Edge[QStringLiteral("empty_object")] = AppMain::TJson::Object();
  Edge[QStringLiteral("empty_array")] = AppMain::TJson::Array();
  Edge[QStringLiteral("a")][QStringLiteral("b")][QStringLiteral("c")] = AppMain::TJson();
  Edge[QStringLiteral("a")][QStringLiteral("list")].Append(AppMain::TJson::Object());
  Edge[QStringLiteral("\u00e9")] = false;
  Edge[QStringLiteral("Z")] = 1;  // set again: one member
  const QJsonDocument Qt(Edge.ToQt().toObject());
  EXPECT_EQ(Edge.ToJson(true), Qt.toJson(QJsonDocument::Indented));
  EXPECT_EQ(Edge.ToJson(false), Qt.toJson(QJsonDocument::Compact));
}
