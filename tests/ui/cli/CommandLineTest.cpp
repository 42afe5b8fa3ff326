// The command line: printing without a display, its exit codes, lost output, a download
// without a window, the words of the coming hours and the JSON of the stored documents.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include "geomag/net/Retriever.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/sky/CloudRetrieval.h"
#include "geomag/space/SpaceMessages.h"
#include "support/Version.h"
#include "tests/common/LocalServers.h"
#include "tests/ui/cli/ProgramRun.h"
#include "tests/ui/common/RoomFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/words/KpText.h"

using UiTest = TRoomTest;

using TestUtil::ProgramFolder;
using TestUtil::RunProgram;

TEST_F(UiTest, CommandLineWithoutADisplay) {
  const QString Home = QString::fromStdString(Dir.File("cli"));
  ProgramFolder(Home, "today");
  QString Out;
  EXPECT_EQ(RunProgram({"--help"}, Home, &Out), 0);
  EXPECT_TRUE(Out.startsWith("Usage: auroscope [options]")) << Out.toStdString();
  EXPECT_EQ(RunProgram({"--version"}, Home, &Out), 0);
  EXPECT_EQ(Out, "auroscope 1.2.0\n");
  EXPECT_EQ(RunProgram({"--bogus"}, Home, &Out), 2);
  EXPECT_EQ(RunProgram({"extra"}, Home, &Out), 2);
  // The documents are from 2023, the present is not: the words say so, and what is stored
  // stands in the JSON.
  EXPECT_EQ(RunProgram({"--print"}, Home, &Out), 0);
  EXPECT_TRUE(Out.startsWith("Now (")) << Out.toStdString();
  EXPECT_TRUE(Out.contains("): no value stored\nNext 24 hours: the stored forecast is "))
      << Out.toStdString();
  EXPECT_TRUE(Out.contains(" days old; download again\nForecast issued 2023-10-08T12:30:00Z\n"))
      << Out.toStdString();
  EXPECT_EQ(RunProgram({"--json"}, Home, &Out), 0);
  const QJsonObject Json = QJsonDocument::fromJson(Out.toUtf8()).object();
  EXPECT_TRUE(Json["present"].isNull());
  EXPECT_EQ(Json["days"].toArray().first().toObject()["date"].toString(), "2023-09-09");
  // A document missing: what is stored is still printed, with exit code 1.
  std::filesystem::remove(Home.toStdString() + "/share/Tavelyn/Auroscope/GMOutlook.txt");
  EXPECT_EQ(RunProgram({"--json"}, Home, &Out), 1);
  EXPECT_EQ(QJsonDocument::fromJson(Out.toUtf8())["documents"][2]["result"].toString(), "missing");
  // Printing writes no settings file.
  EXPECT_FALSE(TestUtil::Exists(Home.toStdString() + "/share/Tavelyn/Auroscope/auroscope.ini"));
}

TEST_F(UiTest, OutputThatIsLostIsAFailure) {
  const QString Home = QString::fromStdString(Dir.File("lost"));
  ProgramFolder(Home, "today");
  // The program under a shell that closes its output or points it at a full device.
  struct {
    const char* Redirect;
    const char* Args;
    int Want;
  } const Cases[] = {{">/dev/full", "--json", 1},
                     {">&-", "--print", 1},
                     {">/dev/full", "--version", 1},
                     {">/dev/null", "--json", 0},
                     {">/dev/full", "--bogus", 2}};
  for (const auto& c : Cases) {
    QProcess p;
    QProcessEnvironment Env;
    Env.insert("PATH", qEnvironmentVariable("PATH"));
    Env.insert("HOME", Home);
    Env.insert("XDG_DATA_HOME", Home + "/share");
    Env.insert("LC_ALL", "C");
    p.setProcessEnvironment(Env);
    p.start("/bin/sh", {"-c", QString("exec \"$0\" %1 %2").arg(c.Args, c.Redirect),
                        QStringLiteral(AUROSCOPE_PROGRAM)});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), c.Want) << c.Redirect << " " << c.Args;
    const QString Err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(Err.contains("the output could not be written"), c.Want == 1) << Err.toStdString();
  }
}

TEST_F(UiTest, DownloadsExitCodeIsTheDocumentsAlone) {
  // The documents arrive; of the real-time products one is an HTML page, one missing, one
  // truncated and one good: the exit code is the documents' 0, and the good product is stored.
  TestUtil::TLocalServers Servers;
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
  Servers.Http(Geomag::HistoryUrlPath, "serve", TestUtil::ReadFile(Fx + "GMHistory.txt"));
  Servers.Http(Geomag::ForecastUrlPath, "serve", TestUtil::ReadFile(Fx + "GMForecast.txt"));
  Servers.Http(Geomag::OutlookUrlPath, "serve", TestUtil::ReadFile(Fx + "GMOutlook.txt"));
  Servers.Http(Geomag::FeedUrlPaths[0], "serve", "<html><body>Bad gateway</body></html>");
  Servers.Http(Geomag::FeedUrlPaths[2], "serve", R"([{"bt": 5, "bz_gsm": -2, "time)");
  Servers.Http(Geomag::FeedUrlPaths[3], "serve",
               R"([{"proton_speed": 512.3, "time_tag": "2026-12-17T08:00:00"}])");
  // The grid and the messages refused; the clouds (on, with a place) asked for and stored.
  Servers.Http(Geomag::AuroraGridUrlPath, "serve", "<html><body>Bad gateway</body></html>");
  Servers.Http(Geomag::MessagesUrlPath, "serve", R"({"not": "a list"})");
  Servers.Http(Geomag::CloudsUrlPath, "serve",
               R"({"type":"Feature","geometry":{"type":"Point","coordinates":[18.96,69.65,10]},)"
               R"("properties":{"timeseries":[{"time":"2026-12-17T16:00:00Z","data":)"
               R"({"instant":{"details":{"cloud_area_fraction":12.5}}}}]}})");
  const QString Home = QString::fromStdString(Dir.File("dl"));
  const std::string Folder = ProgramFolder(Home, "");
  TestUtil::WriteFile(Folder + "auroscope.ini",
                      "[Network]\nHttpHost=" + Servers.HttpHost() +
                          "\nFtpHost=\n[GFZ]\nHost=\n[Weather]\nClouds=1\n"
                          "Host=" +
                          Servers.HttpHost() + "\n[Location]\nLatitude=69.65\nLongitude=18.96\n");
  QString Out, Err;
  EXPECT_EQ(RunProgram({"--download", "--json"}, Home, &Out, {}, &Err), 0);
  const QJsonObject j = QJsonDocument::fromJson(Out.toUtf8()).object();
  // Every source asked, in the order asked, with its outcome and reason; the failures on stderr.
  QStringList Download;
  for (const QJsonValue& v : j["download"].toArray()) {
    const QJsonObject o = v.toObject();
    Download << o["file"].toString() + " " + o["outcome"].toString() + " " + o["reason"].toString();
  }
  EXPECT_EQ(
      Download,
      QStringList({"GMHistory.txt new ", "GMForecast.txt new ", "GMOutlook.txt new ",
                   "NowKpMinute.json failed an HTML page, not JSON",
                   "NowKpSlots.json failed HTTP 404", "NowWindField.json failed truncated JSON",
                   "NowWindSpeed.json new ", "NowAurora.json failed an HTML page, not JSON",
                   "NowMessages.json failed unexpected shape", "NowClouds.json new "}))
      << Download.join("\n").toStdString();
  for (const char* Told : {"NowKpMinute.json: ", "NowAurora.json: ", "NowMessages.json: "})
    EXPECT_TRUE(Err.contains(Told)) << Told << Err.toStdString();
  EXPECT_TRUE(TestUtil::Exists(Folder + Geomag::CloudsFileName));
  // Printing alone reports no download.
  EXPECT_EQ(RunProgram({"--json"}, Home, &Out), 0);
  EXPECT_FALSE(QJsonDocument::fromJson(Out.toUtf8()).object().contains("download"));
  const QJsonArray Feeds = j["feeds"].toArray();
  ASSERT_EQ(Feeds.size(), 4);
  EXPECT_EQ(Feeds[0].toObject()["result"].toString(), "missing");
  EXPECT_EQ(Feeds[3].toObject()["result"].toString(), "read");
  EXPECT_DOUBLE_EQ(j["solar_wind"].toObject()["speed"].toDouble(), 512.3);
  EXPECT_TRUE(j["solar_wind"].toObject()["bz"].isNull());
  for (int d = 0; d < 3; ++d)
    EXPECT_EQ(j["documents"].toArray()[d].toObject()["result"].toString(), "read");
}

TEST_F(UiTest, ADownloadWithoutADisplayRunsWithoutAWindow) {
  // No display and no platform named: the download runs, stores, prints nothing and ends with
  // the documents' exit code, where a window would have aborted.
  TestUtil::TLocalServers Servers;
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
  Servers.Http(Geomag::HistoryUrlPath, "serve", TestUtil::ReadFile(Fx + "GMHistory.txt"));
  Servers.Http(Geomag::ForecastUrlPath, "serve", TestUtil::ReadFile(Fx + "GMForecast.txt"));
  Servers.Http(Geomag::OutlookUrlPath, "serve", TestUtil::ReadFile(Fx + "GMOutlook.txt"));
  const QString Home = QString::fromStdString(Dir.File("headless"));
  const std::string Folder = ProgramFolder(Home, "");
  const std::string Refused = "127.0.0.1:" + std::to_string(TestUtil::FreePort());
  struct {
    std::string Host;
    int Want;
  } const Cases[] = {{Servers.HttpHost(), 0}, {Refused, 1}};
  for (const auto& c : Cases) {
    TestUtil::WriteFile(Folder + "auroscope.ini", "[Network]\nHttpHost=" + c.Host + "\nFtpHost=\n");
    QString Out = "unset";
    EXPECT_EQ(RunProgram({"--download"}, Home, &Out), c.Want) << c.Host;
    EXPECT_EQ(Out, "") << c.Host;
    EXPECT_TRUE(TestUtil::Exists(Folder + "GMForecast.txt")) << c.Host;  // kept after a failure
  }
}

TEST_F(UiTest, TheNext24HoursInWords) {
  CopySet("today");  // the forecast was issued 8 Oct 12:30 and covers 8 to 10 Oct
  struct {
    TDateTime Now;
    const char* Want;
  } const Cases[] = {
      {DateTime::EncodeDateTime(2023, 10, 8, 13, 40, 0, 0), "Next 24 hours: up to Kp "},
      {DateTime::EncodeDateTime(2023, 10, 12, 13, 0, 0, 0),
       "Next 24 hours: the stored forecast is 4 days old; download again\n"},
      {DateTime::EncodeDateTime(2023, 10, 10, 22, 0, 0, 0),
       "Next 24 hours: the stored forecast is 2 days old; download again\n"},
  };
  for (const auto& c : Cases) {
    const QString Text = AppMain::StatusText(::SnapshotOf(Docs, AppIni::TPlace(), c.Now));
    EXPECT_TRUE(Text.contains(c.Want)) << Text.toStdString();
  }
  std::filesystem::remove(Dir.File("GMForecast.txt"));
  EXPECT_TRUE(AppMain::StatusText(::SnapshotOf(Docs, AppIni::TPlace(), Cases[1].Now))
                  .contains("Next 24 hours: no forecast stored\n"));
}

TEST_F(UiTest, TheJsonOfTheStoredDocuments) {
  CopySet("today");
  TestUtil::WriteFile(Dir.File("GMForecast.txt"), "garbage\n");
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 8, 13, 40, 0, 0);
  QJsonObject j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now));
  EXPECT_EQ(j.keys(),
            QStringList({"aurora", "credits", "days", "documents", "feeds", "messages", "moon",
                         "next_hour", "now", "place", "present", "solar", "solar_wind", "tonight",
                         "version"}));
  EXPECT_EQ(j["version"].toString(), QString::fromStdString(Version::VersionText(".")));
  EXPECT_TRUE(j["place"].isNull());
  const QJsonArray d = j["documents"].toArray();
  ASSERT_EQ(d.size(), 3);
  EXPECT_EQ(d[0].toObject()["file"].toString(), "GMHistory.txt");
  EXPECT_EQ(d[0].toObject()["result"].toString(), "read");
  EXPECT_EQ(d[0].toObject()["issued"].toString(), "2023-10-09T02:30:00Z");
  EXPECT_EQ(d[1].toObject()["result"].toString(), "unreadable");
  EXPECT_EQ(d[1].toObject()["reason"].toString(), "not a 3-day forecast");
  EXPECT_TRUE(d[1].toObject()["issued"].isNull());
  std::filesystem::remove(Dir.File("GMOutlook.txt"));
  j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace{true, 55.95, -3.19, "Edinburgh"}, Now));
  EXPECT_EQ(j["documents"].toArray()[2].toObject()["result"].toString(), "missing");
  // The present slot, 8 Oct 12-15 UTC: observed 3.33 in the history.
  const QJsonObject p = j["present"].toObject();
  EXPECT_EQ(p["slot_start"].toString(), "2023-10-08T12:00:00Z");
  EXPECT_EQ(p["kind"].toString(), "observed");
  EXPECT_EQ(p["thirds"].toInt(), static_cast<int>(std::lround(p["value"].toDouble() * 3)));
  EXPECT_EQ(p["notation"].toString(), Main::KpThirdsText(p["thirds"].toInt()).mid(6, 2));
  EXPECT_EQ(p["class"].toString(),
            QString::fromLatin1(
                Geomag::KpClassNames[static_cast<int>(Geomag::KpClassOf(p["kp"].toInt()))]));
  // Every day in date order, eight slots each, nulls where there is no value.
  const QJsonArray Days = j["days"].toArray();
  EXPECT_EQ(Days.first().toObject()["date"].toString(), "2023-09-09");
  EXPECT_EQ(Days.last().toObject()["date"].toString(), "2023-10-08");
  for (const auto& Day : Days) EXPECT_EQ(Day.toObject()["slots"].toArray().size(), 8);
  const QJsonObject Slot0 = Days.first().toObject()["slots"].toArray()[0].toObject();
  EXPECT_EQ(Slot0.keys(), QStringList({"kind", "kp", "thirds"}));
  const QJsonObject Place = j["place"].toObject();
  EXPECT_EQ(Place["name"].toString(), "Edinburgh");
  EXPECT_EQ(Place["needed_thirds"].toInt(), 20);
  // Far from the documents: no present value.
  j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now + 400));
  EXPECT_TRUE(j["present"].isNull());
  EXPECT_EQ(AppMain::IsoUtc(DateTime::EncodeDateTime(2026, 11, 4, 12, 0, 0, 0)),
            "2026-11-04T12:00:00Z");
}
