// Everything without the settings file: the menu, Preferences by keyboard, the maximised
// state, one instance per user and display, a second start handing over.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <functional>
#include <thread>

#include "tests/ui/cli/ProgramRun.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/SingleInstance.h"
#include "ui/cli/CommandLine.h"
#include "ui/window/PreferencesDialog.h"

using namespace Main;
using TestUtil::ProgramFolder;

TEST_F(UiTest, TheMenuHoldsEveryCommand) {
  auto* Button = Form->findChild<QPushButton*>("MenuButton");
  ASSERT_NE(Button, nullptr);
  EXPECT_EQ(Button->text(), "&Menu");
  QStringList Texts;
  for (QAction* a : Form->Menu()->actions()) {
    if (!a->isSeparator()) Texts << a->text();
  }
  EXPECT_EQ(Texts,
            QStringList({"Forecast\tAlt+F", "Load stored data\tAlt+L", "Detailed Forecast\tAlt+D",
                         "Long Outlook\tAlt+O", "Aurora map\tAlt+R", "Next hour\tAlt+N",
                         "Watches, warnings and alerts\u2026\tAlt+W", "Preferences\u2026\tCtrl+,",
                         "My place\u2026", "Night theme\tCtrl+Shift+N", "Help\tF1",
                         "About Auroscope", "Quit\tAlt+X"}));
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
  // The menu's entry goes on through the cycle: red, then the user's own theme.
  Night->trigger();
  EXPECT_TRUE(Form->Chart().Theme().IsRed);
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Opened; }, 10000));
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
  EXPECT_EQ(Form->Place().Thirds(), 20);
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->isMaximized(); }, 10000));
  EndForm();
  EXPECT_EQ(Settings->Int(AppIni::TKey::MainUIMaximized), 1);
  MakeForm();
  Form->ShowAsSaved();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->isMaximized(); }, 10000));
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Heard.count() == 1; }, 10000)) << Heard.count();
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
  // The runtime folder is this user's alone, as a session's is.
  ASSERT_EQ(chmod(Home.toLocal8Bit().constData(), 0700), 0);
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
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QDir(Home).entryList({"auroscope-*"}, QDir::System | QDir::Files).size() == 2; },
      30000));
  QProcess Second;
  Second.setProcessEnvironment(Env);
  Second.start(QStringLiteral(AUROSCOPE_PROGRAM), {"--download"});
  ASSERT_TRUE(Second.waitForFinished(30000));
  EXPECT_EQ(Second.exitCode(), 0);
  EXPECT_EQ(First.state(), QProcess::Running);
  First.terminate();
  First.waitForFinished(10000);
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
  ASSERT_TRUE(QTest::qWaitFor([&] { return Heard.count() == 1; }, 10000)) << Heard.count();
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
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Chatter.state() == QLocalSocket::UnconnectedState; }, 10000));
  EXPECT_EQ(Heard.count(), 1);
}

namespace {

// Sets an environment variable for a scope, and puts the old value back.
class TEnvSet {
 public:
  TEnvSet(const char* Name, const QByteArray& Value)
      : Name_(Name), Had_(qEnvironmentVariableIsSet(Name)) {
    Old_ = qgetenv(Name);
    if (Value.isNull()) {
      qunsetenv(Name);
    } else {
      qputenv(Name, Value);
    }
  }
  ~TEnvSet() {
    if (Had_) {
      qputenv(Name_, Old_);
    } else {
      qunsetenv(Name_);
    }
  }

 private:
  const char* Name_;
  bool Had_;
  QByteArray Old_;
};

}  // namespace

TEST(SingleInstance, AnotherUserCannotTakeTheNameFirst) {
  TestUtil::TTempDir Tmp;
  const QString Uid = QString::number(getuid());
  const QString Home = QString::fromStdString(Tmp.File("home"));
  const QString Cache = Home + "/.cache/auroscope";
  const QString Shared = QString::fromStdString(Tmp.File("tmp"));
  const QString Open = QString::fromStdString(Tmp.File("open"));
  ASSERT_TRUE(QDir().mkpath(Shared));
  ASSERT_TRUE(QDir().mkpath(Open));
  ASSERT_EQ(chmod(Open.toLocal8Bit().constData(), 0777), 0);
  const TEnvSet SetTmp("TMPDIR", Shared.toLocal8Bit()), SetHome("HOME", Home.toLocal8Bit());
  const TEnvSet NoCache("XDG_CACHE_HOME", QByteArray());
  // What someone else may have put at the shared temporary folder's name for this user, and
  // runtime folders that are not this user's private one: none of them decides anything.
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    QByteArray Runtime;
  } Cases[] = {
      {"a file",
       [&] { TestUtil::WriteFile(Shared.toStdString() + "/auroscope-" + Uid.toStdString(), ""); },
       QByteArray()},
      {"an open folder", [&] { QDir().mkdir(Shared + "/auroscope-" + Uid + "x"); }, QByteArray()},
      {"a link", [&] { QFile::link(Open, Shared + "/auroscope-" + Uid + "y"); }, QByteArray()},
      {"a runtime folder others may enter", [] {}, Open.toLocal8Bit()},
      {"a runtime folder that is missing", [] {}, (Home + "/none").toLocal8Bit()},
  };
  for (const auto& c : Cases) {
    c.Prepare();
    const TEnvSet Runtime("XDG_RUNTIME_DIR", c.Runtime);
    const QString Name = AppMain::TSingleInstance::DefaultName();
    EXPECT_TRUE(Name.startsWith(Cache + "/auroscope-" + Uid + "-"))
        << c.Name << ": " << Name.toStdString();
    struct stat st;
    ASSERT_EQ(lstat(Cache.toLocal8Bit().constData(), &st), 0) << c.Name;
    EXPECT_TRUE(S_ISDIR(st.st_mode) && (st.st_mode & 077) == 0) << c.Name;
  }
  // This user's private runtime folder is used as it is.
  ASSERT_EQ(chmod(Shared.toLocal8Bit().constData(), 0700), 0);
  {
    const TEnvSet Runtime("XDG_RUNTIME_DIR", Shared.toLocal8Bit());
    EXPECT_TRUE(AppMain::TSingleInstance::DefaultName().startsWith(Shared + "/auroscope-" + Uid))
        << AppMain::TSingleInstance::DefaultName().toStdString();
  }
  // The user's own folder opened up to others is not trusted: no single instance.
  const TEnvSet NoRuntime("XDG_RUNTIME_DIR", QByteArray());
  ASSERT_EQ(chmod(Cache.toLocal8Bit().constData(), 0755), 0);
  EXPECT_TRUE(AppMain::TSingleInstance::DefaultName().isEmpty());
  AppMain::TSingleInstance Alone{QString()};
  EXPECT_TRUE(Alone.Claim());
  EXPECT_FALSE(Alone.SendToRunning("raise", 100));
  EXPECT_FALSE(Alone.Listen());
}

TEST_F(UiTest, ASecondStartWaitsForASlowFirstAndNeverMakesASecondInstance) {
  const QString Name = QString::fromStdString(Dir.File("slow"));
  AppMain::TSingleInstance First(Name), Second(Name), Third(Name);
  // The first holds the lock but does not listen yet (its window is still being built).
  ASSERT_TRUE(First.Claim());
  std::atomic<int> Outcome{-1};
  std::thread Later([&] { Outcome = static_cast<int>(Second.ClaimOrHandOver("download", 60000)); });
  QTest::qWait(1500);
  EXPECT_EQ(Outcome.load(), -1);  // still waiting: no second instance
  QSignalSpy Heard(&First, &AppMain::TSingleInstance::MessageReceived);
  ASSERT_TRUE(First.Listen());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Heard.count() == 1; }, 30000));
  Later.join();
  EXPECT_EQ(Outcome.load(), static_cast<int>(AppMain::TSingleInstance::THandOver::Handed));
  EXPECT_EQ(Heard.first().first().toString(), "download");
  // An instance that never answers: the wait ends with NoAnswer, not with the instance.
  AppMain::TSingleInstance Deaf(QString::fromStdString(Dir.File("deaf")));
  ASSERT_TRUE(Deaf.Claim());
  AppMain::TSingleInstance Waiting(QString::fromStdString(Dir.File("deaf")));
  EXPECT_EQ(Waiting.ClaimOrHandOver("raise", 300), AppMain::TSingleInstance::THandOver::NoAnswer);
  EXPECT_FALSE(Waiting.Listen());
  // Nobody runs: the start is the instance.
  AppMain::TSingleInstance Fresh(QString::fromStdString(Dir.File("fresh")));
  EXPECT_EQ(Fresh.ClaimOrHandOver("raise", 300), AppMain::TSingleInstance::THandOver::Mine);
  // The running instance's socket and lock removed (a cleaner of temporary files): both are
  // made anew, and a later start still hands over.
  ASSERT_TRUE(QFile::remove(Name));
  ASSERT_TRUE(QFile::remove(Name + ".lock"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QFileInfo::exists(Name) && QFileInfo::exists(Name + ".lock"); }, 30000));
  EXPECT_FALSE(Third.Claim());
  std::thread Again([&] { Outcome = static_cast<int>(Third.ClaimOrHandOver("raise", 30000)); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return Heard.count() == 2; }, 30000));
  Again.join();
  EXPECT_EQ(Outcome.load(), static_cast<int>(AppMain::TSingleInstance::THandOver::Handed));
}

TEST(CommandLine, WithoutADisplayTheWindowIsRefusedInOneLine) {
  TestUtil::TTempDir Tmp;
  const QString Home = QString::fromStdString(Tmp.File("home"));
  TestUtil::ProgramFolder(Home, "today");
  QString Out, Err;
  // RunProgram's environment names no display and no platform.
  EXPECT_EQ(TestUtil::RunProgram({}, Home, &Out, {}, &Err), 2) << Err.toStdString();
  EXPECT_EQ(Err.count('\n'), 1) << Err.toStdString();
  for (const char* Word : {"no display", "--print", "--json", "--download"})
    EXPECT_TRUE(Err.contains(Word)) << Word << ": " << Err.toStdString();
  // Which environments can show a window.
  const struct {
    const char* Display;
    const char* Wayland;
    const char* Platform;
    bool Possible;
  } Cases[] = {
      {nullptr, nullptr, nullptr, false},
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {nullptr, nullptr, "offscreen", true},
      {nullptr, nullptr, "xcb", false},
      {":0", nullptr, "xcb", true},
      {nullptr, nullptr, "wayland", false},
      {nullptr, nullptr, "wayland;xcb", false},
      {":1", nullptr, "wayland;xcb", true},
      {nullptr, nullptr, "xcb:display=:2", true},
      {nullptr, nullptr, "vnc:size=800x600", true},
  };
  for (const auto& c : Cases) {
    const TEnvSet D("DISPLAY", c.Display), W("WAYLAND_DISPLAY", c.Wayland),
        P("QT_QPA_PLATFORM", c.Platform);
    EXPECT_EQ(AppMain::WindowPossible(), c.Possible)
        << (c.Display ? c.Display : "-") << " " << (c.Wayland ? c.Wayland : "-") << " "
        << (c.Platform ? c.Platform : "-");
  }
}
