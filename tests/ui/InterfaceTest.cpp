// Everything without the settings file: the menu, Preferences by keyboard, the maximised
// state, one instance per user and display, and the command line with its JSON.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/Version.h"
#include "tests/common/LocalServers.h"
#include "tests/ui/UiFixture.h"
#include "ui/cli/CommandLine.h"
#include "ui/words/KpText.h"
#include "ui/window/PreferencesDialog.h"
#include "ui/SingleInstance.h"

using namespace Main;

namespace {

// Runs the built program with Args in an environment of its own: no display at all, the data
// folder under Home. Returns the exit code; the output goes to Out.
int RunProgram(const QStringList& Args, const QString& Home, QString* Out = nullptr,
               const QStringList& More = {}) {
  QProcess p;
  QProcessEnvironment Env;
  Env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
  Env.insert(QStringLiteral("HOME"), Home);
  Env.insert(QStringLiteral("XDG_DATA_HOME"), Home + QStringLiteral("/share"));
  Env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home);
  Env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  Env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  for (const QString& kv : More)
    Env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(Env);
  p.start(QStringLiteral(AUROSCOPE_PROGRAM), Args);
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (Out != nullptr) *Out = QString::fromUtf8(p.readAllStandardOutput());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The program's data folder under Home, with the fixture set copied in (or empty for "").
std::string ProgramFolder(const QString& Home, const std::string& Set) {
  const std::string Folder = Home.toStdString() + "/share/Tavelyn/Auroscope/";
  std::filesystem::create_directories(Folder);
  if (!Set.empty()) {
    for (const char* f : Geomag::DocumentFileNames)
      std::filesystem::copy_file(std::string(AUROSCOPE_FIXTURES) + "/" + Set + "/" + f, Folder + f,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  return Folder;
}

}  // namespace

TEST_F(UiTest, TheMenuHoldsEveryCommand) {
  auto* Button = Form->findChild<QPushButton*>("MenuButton");
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->text(), "&Menu");
  QStringList Texts;
  for (QAction* a : Form->Menu()->actions()) {
    if (!a->isSeparator()) Texts << a->text();
  }
  EXPECT_EQ(
      Texts,
      QStringList({"Download now\tAlt+F", "Load stored data\tAlt+L", "Detailed Forecast\tAlt+D",
                   "Long Outlook\tAlt+O", "Preferences\u2026\tCtrl+,", "My place\u2026",
                   "Night theme\tCtrl+Shift+N", "Help\tF1", "About Auroscope", "Quit\tAlt+X"}));
  // The menu's commands act; its night theme is the key's, kept in the settings file.
  CopySet("today");
  Cycle(0);
  Form->Menu()->actions()[4]->trigger();  // Long Outlook
  EXPECT_EQ(Form->View(), TView::Outlook);
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Form->Chart().Theme().IsNight);
  EXPECT_NE(TestUtil::ReadFile(IniFile).find("Theme=night"), std::string::npos);
  QAction* Night = nullptr;
  for (QAction* a : Form->Menu()->actions()) {
    if (a->text().startsWith("Night")) Night = a;
  }
  ASSERT_NE(Night, nullptr);
  EXPECT_TRUE(Night->isChecked());
  Night->trigger();
  EXPECT_FALSE(Form->Chart().Theme().IsNight);
  EXPECT_NE(TestUtil::ReadFile(IniFile).find("Theme=system"), std::string::npos);
  // Alt+M opens the menu by keyboard (the menu runs its own loop until it closes).
  bool Opened = false;
  QTimer Watch;
  QObject::connect(&Watch, &QTimer::timeout, [&] {
    if (QApplication::activePopupWidget() == Form->Menu()) {
      Opened = true;
      Form->Menu()->close();
    }
  });
  Watch.start(5);
  QTest::keyClick(Form.get(), Qt::Key_M, Qt::AltModifier);
  QTRY_VERIFY_WITH_TIMEOUT(Opened, 3000);
}

TEST_F(UiTest, PreferencesByKeyboard) {
  TestUtil::WriteFile(IniFile, "; mine\n[MainUI]\nLeft=3\n");
  MakeForm();
  CopySet("today");
  Cycle(0);
  Form->show();
  // Accepted: typed in, with Tab from field to field and Enter at the end.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Tab leads from field to field in reading order.
    EXPECT_EQ(d->LatitudeEdit->nextInFocusChain(), d->LongitudeEdit);
    EXPECT_EQ(d->LongitudeEdit->nextInFocusChain(), d->NameEdit);
    QTest::keyClicks(d->LatitudeEdit, "55.95");
    QTest::keyClicks(d->LongitudeEdit, "-3.19");
    QTest::keyClicks(d->NameEdit, "Edinburgh");
    QTest::keyClick(d->ThemeBox, Qt::Key_Down);  // Light
    QTest::keyClick(d->ThemeBox, Qt::Key_Down);  // Night
    d->RefreshSpin->selectAll();
    QTest::keyClicks(d->RefreshSpin, "30");
    d->NowSpin->selectAll();
    QTest::keyClicks(d->NowSpin, "7");
    d->FtpHostEdit->selectAll();
    QTest::keyClick(d->FtpHostEdit, Qt::Key_Delete);
    QTest::keyClick(d->FtpHostEdit, Qt::Key_Return);
    // Should a value be refused, the dialog would stay: say which, and end it.
    if (d->isVisible()) {
      ADD_FAILURE() << "still open: " << d->PlaceMessage->text().toStdString() << " / "
                    << d->RefreshMessage->text().toStdString() << " / "
                    << d->HostMessage->text().toStdString() << " / "
                    << d->SaveMessage->text().toStdString();
      d->reject();
    }
  });
  ASSERT_TRUE(Form->PreferencesDialog());
  // Only the values the user changed are written.
  EXPECT_EQ(TestUtil::ReadFile(IniFile),
            "; mine\n[MainUI]\nLeft=3\n[Network]\nFtpHost=\nRefreshMinutes=30\nNowMinutes=7\n"
            "[Display]\nTheme=night\n[Location]\nLatitude=55.9500\nLongitude=-3.1900\n"
            "Name=Edinburgh\n");
  // Applied at once.
  EXPECT_TRUE(Form->Chart().Theme().IsNight);
  EXPECT_EQ(Form->Place().Thirds(), 13);
  EXPECT_EQ(Form->Downloads().RefreshMinutes, 30);
  EXPECT_EQ(Form->NowDownloads().NowMinutes, 7);
  EXPECT_EQ(Retriever->Settings().FtpHost, "");
  // Cancelled with Escape: nothing changes.
  const std::string Before = TestUtil::ReadFile(IniFile);
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->NameEdit->setText("Elsewhere");
    QTest::keyClick(d, Qt::Key_Escape);
  });
  EXPECT_FALSE(Form->PreferencesDialog());
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Before);
  // Bad values: a message beside the field, the user's text kept, nothing written.
  QString PlaceMessage, RefreshMessage, NowMessage, HostMessage, KeptText;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TPreferencesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->LatitudeEdit->setText("95 north");
    d->RefreshSpin->setValue(5);
    d->NowSpin->setValue(3);
    d->HttpHostEdit->setText("ftp://example.org");
    d->accept();
    PlaceMessage = d->PlaceMessage->text();
    RefreshMessage = d->RefreshMessage->text();
    NowMessage = d->NowMessage->text();
    HostMessage = d->HostMessage->text();
    KeptText = d->LatitudeEdit->text();
    EXPECT_TRUE(d->isVisible());
    d->reject();
  });
  EXPECT_FALSE(Form->PreferencesDialog());
  EXPECT_EQ(PlaceMessage, "Latitude must be a number from -90 to 90 (degrees, north positive).");
  EXPECT_TRUE(RefreshMessage.startsWith("At least 15 minutes")) << RefreshMessage.toStdString();
  EXPECT_EQ(NowMessage, "At least 5 minutes, or 0 for never.");
  EXPECT_TRUE(HostMessage.startsWith("The HTTP host begins with")) << HostMessage.toStdString();
  EXPECT_EQ(KeptText, "95 north");
  EXPECT_EQ(TestUtil::ReadFile(IniFile), Before);
  struct {
    const char* Host;
    bool Http;
    bool Good;
  } const Hosts[] = {{"services.swpc.noaa.gov", true, true},
                     {"https://x.org", true, true},
                     {"127.0.0.1:8080", true, true},
                     {"", true, false},
                     {"a b", true, false},
                     {"https://", true, false},
                     {"", false, true},
                     {"ftp.swpc.noaa.gov", false, true},
                     {"ftp://ftp.swpc.noaa.gov", false, false}};
  for (const auto& h : Hosts)
    EXPECT_EQ(TPreferencesDialog::HostProblem(h.Host, h.Http).isEmpty(), h.Good) << h.Host;
}

TEST_F(UiTest, TheMaximisedStateIsKept) {
  Form->showMaximized();
  QTRY_VERIFY_WITH_TIMEOUT(Form->isMaximized(), 2000);
  EndForm();
  EXPECT_EQ(Settings->Int(AppIni::TKey::MainUIMaximized), 1);
  MakeForm();
  Form->ShowAsSaved();
  QTRY_VERIFY_WITH_TIMEOUT(Form->isMaximized(), 2000);
  // A window that was never maximised leaves the key out, as older files have it.
  TestUtil::WriteFile(IniFile, "");
  MakeForm();
  EndForm();
  EXPECT_EQ(TestUtil::ReadFile(IniFile).find("Maximized"), std::string::npos);
}

TEST_F(UiTest, OneInstancePerUserAndDisplay) {
  const QString Name = QString::fromStdString(Dir.File("instance"));
  AppMain::TSingleInstance First(Name);
  AppMain::TSingleInstance Second(Name);
  EXPECT_FALSE(First.SendToRunning("raise", 200));  // nobody runs yet
  ASSERT_TRUE(First.Listen());
  QSignalSpy Heard(&First, &AppMain::TSingleInstance::MessageReceived);
  // The second start's call blocks; the running one answers from its event loop.
  bool Taken = false;
  std::thread Later([&] { Taken = Second.SendToRunning("download", 5000); });
  QTRY_COMPARE_WITH_TIMEOUT(Heard.count(), 1, 5000);
  Later.join();
  EXPECT_TRUE(Taken);
  EXPECT_EQ(Heard.first().first().toString(), "download");
  // A socket left by a crashed instance does not block the next start.
  const QString Stale = QString::fromStdString(Dir.File("stale"));
  TestUtil::WriteFile(Stale.toStdString(), "");
  AppMain::TSingleInstance After(Stale);
  EXPECT_FALSE(After.SendToRunning("raise", 200));
  EXPECT_TRUE(After.Listen());
  // The window comes to the front, un-minimised.
  Form->showMinimized();
  Form->BringToFront();
  EXPECT_FALSE(Form->isMinimized());
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(UiTest, ASecondStartHandsOverAndEnds) {
  const QString Home = QString::fromStdString(Dir.File("home"));
  ProgramFolder(Home, "today");
  QProcess First;
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  Env.insert("HOME", Home);
  Env.insert("XDG_DATA_HOME", Home + "/share");
  Env.insert("XDG_RUNTIME_DIR", Home);
  Env.insert("QT_QPA_PLATFORM", "offscreen");
  Env.remove("DISPLAY");
  Env.remove("WAYLAND_DISPLAY");
  First.setProcessEnvironment(Env);
  First.start(QStringLiteral(AUROSCOPE_PROGRAM), {});
  ASSERT_TRUE(First.waitForStarted());
  // The running instance's socket appears (beside its lock) once its window is up.
  QTRY_VERIFY_WITH_TIMEOUT(
      QDir(Home).entryList({"auroscope-*"}, QDir::System | QDir::Files).size() == 2, 30000);
  QProcess Second;
  Second.setProcessEnvironment(Env);
  Second.start(QStringLiteral(AUROSCOPE_PROGRAM), {"--download"});
  ASSERT_TRUE(Second.waitForFinished(30000));
  EXPECT_EQ(Second.exitCode(), 0);
  EXPECT_EQ(First.state(), QProcess::Running);
  First.terminate();
  First.waitForFinished(10000);
}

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
  EXPECT_TRUE(
      Out.contains("): no value stored\nNext 24 hours: no forecast stored\n"
                   "Forecast issued 2023-10-08T12:30:00Z\n"))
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
  const QString Home = QString::fromStdString(Dir.File("dl"));
  const std::string Folder = ProgramFolder(Home, "");
  TestUtil::WriteFile(Folder + "auroscope.ini",
                      "[Network]\nHttpHost=" + Servers.HttpHost() + "\nFtpHost=\n");
  QString Out;
  EXPECT_EQ(RunProgram({"--download", "--json"}, Home, &Out), 0);
  const QJsonObject j = QJsonDocument::fromJson(Out.toUtf8()).object();
  const QJsonArray Feeds = j["feeds"].toArray();
  ASSERT_EQ(Feeds.size(), 4);
  EXPECT_EQ(Feeds[0].toObject()["result"].toString(), "missing");
  EXPECT_EQ(Feeds[3].toObject()["result"].toString(), "read");
  EXPECT_DOUBLE_EQ(j["solar_wind"].toObject()["speed"].toDouble(), 512.3);
  EXPECT_TRUE(j["solar_wind"].toObject()["bz"].isNull());
  for (int d = 0; d < 3; ++d)
    EXPECT_EQ(j["documents"].toArray()[d].toObject()["result"].toString(), "read");
}

TEST_F(UiTest, TheJsonOfTheStoredDocuments) {
  CopySet("today");
  TestUtil::WriteFile(Dir.File("GMForecast.txt"), "garbage\n");
  const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 8, 13, 40, 0, 0);
  QJsonObject j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now));
  EXPECT_EQ(j.keys(), QStringList({"days", "documents", "feeds", "now", "place", "present",
                                   "solar_wind", "tonight", "version"}));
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
            QString::fromLatin1(Geomag::KpClassNames[static_cast<int>(Geomag::KpClassOf(p["kp"].toInt()))]));
  // Every day in date order, eight slots each, nulls where there is no value.
  const QJsonArray Days = j["days"].toArray();
  EXPECT_EQ(Days.first().toObject()["date"].toString(), "2023-09-09");
  EXPECT_EQ(Days.last().toObject()["date"].toString(), "2023-10-08");
  for (const auto& Day : Days) EXPECT_EQ(Day.toObject()["slots"].toArray().size(), 8);
  const QJsonObject Slot0 = Days.first().toObject()["slots"].toArray()[0].toObject();
  EXPECT_EQ(Slot0.keys(), QStringList({"kind", "kp", "thirds"}));
  const QJsonObject Place = j["place"].toObject();
  EXPECT_EQ(Place["name"].toString(), "Edinburgh");
  EXPECT_EQ(Place["needed_thirds"].toInt(), 13);
  // Far from the documents: no present value.
  j = AppMain::StatusJson(::SnapshotOf(Docs, AppIni::TPlace(), Now + 400));
  EXPECT_TRUE(j["present"].isNull());
  EXPECT_EQ(AppMain::IsoUtc(DateTime::EncodeDateTime(2026, 11, 4, 12, 0, 0, 0)),
            "2026-11-04T12:00:00Z");
}

TEST_F(UiTest, OnlyTheFirstStartOwnsTheInstanceAndOnlyThisUserIsHeard) {
  // A start that loses the race does not remove the winner's socket.
  const QString Name = QString::fromStdString(Dir.File("race"));
  AppMain::TSingleInstance Winner(Name), Loser(Name);
  ASSERT_TRUE(Winner.Claim());
  EXPECT_FALSE(Loser.Claim());
  ASSERT_TRUE(Winner.Listen());
  EXPECT_FALSE(Loser.Listen());
  QSignalSpy Heard(&Winner, &AppMain::TSingleInstance::MessageReceived);
  bool Taken = false;
  std::thread Later([&] { Taken = Loser.SendToRunning("raise", 5000); });
  QTRY_COMPARE_WITH_TIMEOUT(Heard.count(), 1, 5000);
  Later.join();
  EXPECT_TRUE(Taken);
  // An empty folder at the socket's path does not keep the first start from listening.
  const QString Folder = QString::fromStdString(Dir.File("folder"));
  ASSERT_TRUE(QDir().mkdir(Folder));
  AppMain::TSingleInstance First(Folder);
  EXPECT_TRUE(First.Listen());
  // A peer that sends without end is dropped, not buffered.
  QLocalSocket Chatter;
  Chatter.connectToServer(Name);
  ASSERT_TRUE(Chatter.waitForConnected(2000));
  Chatter.write(QByteArray(4096, 'x'));
  Chatter.flush();
  QTRY_VERIFY_WITH_TIMEOUT(Chatter.state() == QLocalSocket::UnconnectedState, 5000);
  EXPECT_EQ(Heard.count(), 1);
}

TEST(SingleInstance, WithoutARuntimeFolderOnlyAPrivateFolderIsUsed) {
  TestUtil::TTempDir Tmp;
  const QByteArray OldTmp = qgetenv("TMPDIR"), OldRuntime = qgetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QByteArray::fromStdString(Tmp.Dir()));
  qunsetenv("XDG_RUNTIME_DIR");
  const QString Own = QString::fromStdString(Tmp.File("auroscope-" + std::to_string(getuid())));
  // Made for this user alone.
  const QString Name = AppMain::TSingleInstance::DefaultName();
  EXPECT_TRUE(Name.startsWith(Own + QLatin1Char('/'))) << Name.toStdString();
  EXPECT_EQ(QFileInfo(Own).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther |
                                            QFile::ReadGroup | QFile::WriteGroup),
            QFileDevice::Permissions());
  // A folder of that name that others may enter is not trusted: no single instance.
  ASSERT_EQ(chmod(Own.toLocal8Bit().constData(), 0777), 0);
  EXPECT_TRUE(AppMain::TSingleInstance::DefaultName().isEmpty());
  AppMain::TSingleInstance Alone{QString()};
  EXPECT_TRUE(Alone.Claim());
  EXPECT_FALSE(Alone.SendToRunning("raise", 100));
  EXPECT_FALSE(Alone.Listen());
  if (OldTmp.isEmpty()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", OldTmp);
  }
  if (!OldRuntime.isEmpty()) qputenv("XDG_RUNTIME_DIR", OldRuntime);
}
