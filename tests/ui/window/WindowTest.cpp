// The window as a whole: commands, timer, keys, help window, errors in handlers.
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "tests/common/LocalServers.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/AppMain.h"

using namespace Main;

TEST_F(UiTest, CreationArmsTheStartupTimerAndLaysOutTheWindow) {
  Main::TMainForm Fresh(*Settings, Clock, Docs, *Retriever);
  EXPECT_TRUE(Fresh.Timers().StartArmed());
  EXPECT_EQ(Fresh.Timers().StartInterval(), 2000);
  EXPECT_FALSE(Fresh.Timers().MinuteArmed());
  EXPECT_FALSE(Fresh.ShowsData());  // nothing stored yet
  EXPECT_EQ(Fresh.windowTitle(), "Auroscope");
  EXPECT_EQ(Fresh.size(), QSize(689, 366));
  EXPECT_EQ(Fresh.findChild<QLabel*>("StatusPanel")->text(), "No data yet");
  struct {
    const char* Name;
    QRect Geometry;
  } const Layout[] = {{"ForecastButton", {32, 5, 64, 25}}, {"LoadDataButton", {102, 5, 64, 25}},
                      {"HelpBitBtn", {172, 5, 64, 25}},    {"KpSignPaintBox", {296, 1, 140, 34}},
                      {"TabFrame", {-1, 36, 690, 309}},    {"SolarPaintBox", {3, 24, 684, 281}},
                      {"StatusBar1", {0, 346, 689, 20}}};
  for (const auto& l : Layout) {
    auto* w = Fresh.findChild<QWidget*>(l.Name);
    ASSERT_NE(w, nullptr) << l.Name;
    EXPECT_EQ(w->geometry(), l.Geometry) << l.Name;
  }
  EXPECT_EQ(Fresh.findChild<QPushButton*>("ForecastButton")->text(), "&Forecast");
  auto* Tabs = Fresh.findChild<QTabBar*>("TabControl");
  EXPECT_EQ(Tabs->tabText(0), "  &Detailed Forecast  ");
  EXPECT_EQ(Tabs->tabText(1), "  Long &Outlook  ");
  EXPECT_EQ(Tabs->tabText(2), "  Au&rora map  ");
  EXPECT_EQ(Tabs->currentIndex(), 0);
}

TEST_F(UiTest, SavedPositionIsUsedOnlyWhenBothValuesAreSet) {
  // The offscreen screen is 800 x 600: a place is used only when the title bar is on it.
  struct {
    int Left, Top;
    QPoint Want;
  } const Cases[] = {{300, 200, {300, 200}},   {-1, 300, {0, 0}},     {300, -1, {0, 0}},
                     {-8, 20, {-8, 20}},       {-8, -30, {0, 0}},     {5000, 3000, {0, 0}},
                     {100000, 100000, {0, 0}}, {-700, 100, {0, 0}},   {-600, 100, {-600, 100}},
                     {770, 595, {0, 0}},       {700, 580, {700, 580}}};
  using AppIni::TKey;
  Form.reset();
  for (const auto& c : Cases) {
    Settings->Set(TKey::MainUILeft, c.Left);
    Settings->Set(TKey::MainUITop, c.Top);
    {
      Main::TMainForm f(*Settings, Clock, Docs, *Retriever);
      EXPECT_EQ(f.pos(), c.Want) << c.Left << "," << c.Top;
      f.move(c.Want + QPoint(5, 7));
    }
    // Destroying the window records its position, both values anew.
    EXPECT_EQ(Settings->Int(TKey::MainUILeft), c.Want.x() + 5);
    EXPECT_EQ(Settings->Int(TKey::MainUITop), c.Want.y() + 7);
  }
}

TEST_F(UiTest, Timer1SetupArmsForTheNextWholeMinute) {
  struct {
    int H, M, S, Ms;
    int Want;
  } const Cases[] = {
      {10, 15, 42, 500, 17500}, {10, 15, 0, 0, 60000}, {23, 59, 30, 0, 30000}, {0, 0, 59, 999, 1}};
  CopySet("today");
  Cycle(0);
  ASSERT_TRUE(Form->ShowsData());
  for (const auto& c : Cases) {
    // The minute is armed from the instant of the cycle.
    Clock.Set(DateTime::EncodeDateTime(2023, 10, 9, c.H, c.M, c.S, c.Ms), 0);
    Form->Model().Tick();
    Form->Timer1Setup();
    EXPECT_GE(Form->Timers().MinuteInterval(), c.Want - 1) << c.H << ":" << c.M << ":" << c.S;
    EXPECT_LE(Form->Timers().MinuteInterval(), c.Want) << c.H << ":" << c.M << ":" << c.S;
    EXPECT_GE(Form->Timers().MinuteInterval(), 1);
    EXPECT_TRUE(Form->Timers().MinuteArmed());
  }
  // Nothing to show: the minute stays off.
  WriteUnreadableSet();
  Cycle(0);
  ASSERT_FALSE(Form->ShowsData());
  Form->Timer1Setup();
  EXPECT_FALSE(Form->Timers().MinuteArmed());
}

TEST_F(UiTest, LoadDataAndTabChangesRedrawAndRearm) {
  CopySet("today");
  Form->show();
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QTest::mouseClick(Form->findChild<QPushButton*>("LoadDataButton"), Qt::LeftButton);
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_TRUE(Form->Timers().MinuteArmed());
  EXPECT_EQ(Px(100, 40), FrameColorDetailed);
  // Alt+O picks the Long Outlook tab and redraws.
  QTest::keyClick(Form.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(static_cast<int>(Form->View()), 1);
  EXPECT_EQ(Px(100, 40), FrameColorOutlook);
  // Alt+O again, on the tab already selected, redraws what the window has: no file is read;
  // Load Data reads them.
  WriteUnreadableSet();
  const int Cycles = Form->DisplayCycles;
  QTest::keyClick(Form.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(Form->DisplayCycles, Cycles + 1);
  EXPECT_TRUE(Form->ShowsData());
  Form->LoadDataButtonClick();
  EXPECT_EQ(Status(), "Error processing data");
  EXPECT_FALSE(Form->Timers().MinuteArmed());
  CopySet("today");
  Form->LoadDataButtonClick();
  QTest::keyClick(Form.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(static_cast<int>(Form->View()), 0);
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_EQ(Px(100, 40), FrameColorDetailed);
  // Alt+L is the Load Data button's accelerator (an animated click).
  WriteUnreadableSet();
  QSignalSpy Clicked(Form->findChild<QPushButton*>("LoadDataButton"), &QPushButton::clicked);
  QTest::keyClick(Form.get(), Qt::Key_L, Qt::AltModifier);
  EXPECT_TRUE(Clicked.wait(2000));
  EXPECT_EQ(Status(), "Error processing data");
}

TEST_F(UiTest, ForecastCommandAgainstLocalServers) {
  TestUtil::TLocalServers Servers;
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
  Servers.Http(Geomag::HistoryUrlPath, "serve", TestUtil::ReadFile(Fx + "GMHistory.txt"));
  Servers.Http(Geomag::ForecastUrlPath, "serve", TestUtil::ReadFile(Fx + "GMForecast.txt"));
  Servers.Ftp(Geomag::OutlookFtpPath, "serve", TestUtil::ReadFile(Fx + "GMOutlook.txt"));
  SetHosts(Servers.HttpHost(), Servers.FtpHost());
  QStringList Seen;
  QObject::connect(Form.get(), &TMainForm::StatusWritten, [&Seen](const QString& s) { Seen << s; });
  Form->show();
  // The start's timer runs the Forecast command after 2000 ms.
  Form->Timers().ArmStart();
  QElapsedTimer Clock;
  Clock.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Form->ShowsData(); }, 15000));
  EXPECT_GE(Clock.elapsed(), 1900);
  EXPECT_EQ(Seen, QStringList({"Get NOAA forecast and history data...", ""}));
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(Form->Timers().MinuteArmed());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Servers.Count(std::string("GET ") + Geomag::HistoryUrlPath), 1);
  EXPECT_EQ(Px(100, 40), FrameColorDetailed);
}

TEST_F(UiTest, FailedDownloadShowsTheBoxThenStoredData) {
  const std::string Refused = "127.0.0.1:" + std::to_string(TestUtil::FreePort());
  SetHosts(Refused, Refused);
  // Without stored documents: the box, then "Error processing data".
  QString BoxText;
  QStringList Seen;
  QObject::connect(Form.get(), &TMainForm::StatusWritten, [&Seen](const QString& s) { Seen << s; });
  CloseNextModal(&BoxText);
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  Form->ForecastButtonClick();
  EXPECT_EQ(Form->cursor().shape(), Qt::BusyCursor);
  ASSERT_TRUE(Done.wait(15000));
  // Nothing stored: no word of stored data, but what happened (the box offers to try again).
  EXPECT_EQ(BoxText, "No connection to 127.0.0.1: connection refused");
  EXPECT_EQ(Seen, QStringList({"Get NOAA forecast and history data...",
                               "No connection to 127.0.0.1: connection refused", "No data yet"}));
  EXPECT_FALSE(Form->ShowsData());
  EXPECT_FALSE(Form->Timers().MinuteArmed());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_NE(Form->cursor().shape(), Qt::BusyCursor);
  // With stored documents: the box, then the chart from them.
  CopySet("today");
  BoxText.clear();
  CloseNextModal(&BoxText);
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(BoxText, "Unable to get Internet data, will use stored data");
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_EQ(Status(), "");
  EXPECT_TRUE(Form->Timers().MinuteArmed());
}

TEST_F(UiTest, OneFailureBoxAtATime) {
  // A failing download's box is open; three more Forecast commands (as a second start hands
  // over) download while it is open, and their failures show without a box of their own.
  CopySet("today");
  const std::string Refused = "127.0.0.1:" + std::to_string(TestUtil::FreePort());
  SetHosts(Refused, Refused);
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  auto OpenBoxes = [] {
    int Open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) ++Open;
    return Open;
  };
  int MostBoxes = 0, Clicks = 0;
  QString StatusWhileOpen;
  QTimer Driver;
  Driver.setInterval(10);
  QObject::connect(&Driver, &QTimer::timeout, [&] {
    const int Open = OpenBoxes();
    MostBoxes = std::max(MostBoxes, Open);
    if (Open == 0) return;
    if (Clicks < 3 && Done.count() == Clicks && Open == 1) {
      Form->ForecastButtonClick();
      ++Clicks;
    } else if ((Clicks == 3 && Done.count() == 3) || Open > 1) {
      // Done, or a second box: close them all so that nested boxes unwind.
      StatusWhileOpen = Status();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* Box = qobject_cast<QMessageBox*>(w); Box != nullptr && Box->isVisible())
          Box->reject();
    }
  });
  Driver.start();
  Form->ForecastButtonClick();
  EXPECT_TRUE(QTest::qWaitFor([&Done] { return Done.count() == 4; }, 30000));
  Driver.stop();
  EXPECT_EQ(MostBoxes, 1);
  EXPECT_EQ(Clicks, 3);
  EXPECT_EQ(StatusWhileOpen, "Unable to get Internet data, will use stored data");
  // The window is idle again.
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_FALSE(Form->Downloads().Downloading());
  EXPECT_NE(Form->cursor().shape(), Qt::BusyCursor);
}

TEST_F(UiTest, KeysEndTheProgramAndOpenHelp) {
  HelpUI::THelpUIForm& Help = Form->HelpForm();
  Form->show();
  auto* Button = Form->findChild<QPushButton*>("HelpBitBtn");
  QApplication::setActiveWindow(Form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Button->setFocus();
  // X alone does nothing; F1 in any form opens help.
  QTest::keyClick(Button, Qt::Key_X);
  EXPECT_FALSE(Help.isVisible());
  for (auto Mods : {Qt::NoModifier, Qt::ShiftModifier, Qt::AltModifier}) {
    Help.hide();
    Form->StatusBarWriteln("x");
    QTest::keyClick(Button, Qt::Key_F1, Mods);
    EXPECT_TRUE(Help.isVisible()) << int(Mods);
    EXPECT_EQ(Status().left(10), "Auroscope ");
  }
  // Alt+X from a focused button ends the event loop.
  Form->move(40, 50);
  QTimer::singleShot(0, [Button] { QTest::keyClick(Button, Qt::Key_X, Qt::AltModifier); });
  QTimer Guard;
  Guard.setSingleShot(true);
  QObject::connect(&Guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  Guard.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  QTimer::singleShot(
      0, [Button] { QTest::keyClick(Button, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier); });
  Guard.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  // The window's position reaches the settings file at shutdown.
  EndForm();
  const std::string Ini = TestUtil::ReadFile(IniFile);
  EXPECT_NE(Ini.find("[MainUI]\nLeft=40\nTop=50\n"), std::string::npos) << Ini;
}

TEST_F(UiTest, HelpWindowShowsTheTextAndKeepsItsPlace) {
  TestUtil::WriteFile(Dir.File("help.txt"),
                      "\xEF\xBB\xBF# Heading\r\n\r\nline one\r\nline \xC3\xA9two\n\n- an item\n");
  {
    HelpUI::THelpUIForm Help(Form.get(), *Settings);
    EXPECT_EQ(Help.windowTitle(), "Help - Auroscope");
    EXPECT_FALSE(Help.isVisible());
    // Markdown: a heading, a paragraph whose lines flow together, a list.
    EXPECT_EQ(Help.HelpMemo->toPlainText(),
              QString::fromUtf8("Heading\nline one line \xC3\xA9two\nan item"));
    EXPECT_EQ(Help.HelpMemo->document()->firstBlock().blockFormat().headingLevel(), 1);
    EXPECT_TRUE(Help.HelpMemo->isReadOnly());
    Help.show();
    Help.move(123, 45);
    Help.close();
    EXPECT_FALSE(Help.isVisible());
    EXPECT_EQ(Settings->Int(AppIni::TKey::HelpUILeft), 123);
    EXPECT_EQ(Settings->Int(AppIni::TKey::HelpUITop), 45);
  }
  HelpUI::THelpUIForm Again(Form.get(), *Settings);
  EXPECT_EQ(Again.pos(), QPoint(123, 45));
}

TEST_F(UiTest, MissingHelpFileShowsTheErrorAndTheInitialText) {
  std::filesystem::create_directory(Dir.File("elsewhere"));
  QDir::setCurrent(QString::fromStdString(Dir.File("elsewhere")));
  QString Text, Error;
  const bool Found = HelpUI::LoadHelpText(Text, Error);
  // The build puts help.txt beside the program; only when no place holds it is it an error.
  if (!Found) {
    EXPECT_TRUE(
        Error.startsWith("Cannot open file \"" + QDir::current().absoluteFilePath("help.txt")));
    QString Shown;
    CloseNextModal(&Shown);
    HelpUI::THelpUIForm Help(Form.get(), *Settings);
    EXPECT_EQ(Help.HelpMemo->toPlainText(), "HelpMemo");
    EXPECT_EQ(Shown, Error);
  } else {
    EXPECT_FALSE(Text.isEmpty());
  }
}

namespace {

class TThrowing : public QObject {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("handler failed");
    return QObject::event(e);
  }
};

}  // namespace

TEST_F(UiTest, ErrorInAHandlerIsReportedAndTheLoopGoesOn) {
  TThrowing Target;
  QString Shown;
  CloseNextModal(&Shown);
  QCoreApplication::postEvent(&Target, new QEvent(QEvent::User));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Shown == QString("handler failed"); }, 10000))
      << Shown.toStdString();
  bool Later = false;
  QTimer::singleShot(0, [&Later] { Later = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return Later; }, 10000));
}

TEST_F(UiTest, TheFirstStartsBoxOffersToTryAgainAndNamesTheFailures) {
  const std::string Refused = "127.0.0.1:" + std::to_string(TestUtil::FreePort());
  SetHosts(Refused, "");
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  // Nothing stored: Retry downloads again; Close then ends it.
  int Boxes = 0;
  QTimer Answer;
  QObject::connect(&Answer, &QTimer::timeout, [&Boxes] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++Boxes;
      EXPECT_NE(Box->button(QMessageBox::Retry), nullptr);
      EXPECT_TRUE(
          Box->informativeText().contains("3-day forecast, 27-day outlook: connection refused"))
          << Box->informativeText().toStdString();
      Box->button(Boxes == 1 ? QMessageBox::Retry : QMessageBox::Close)->click();
    }
  });
  Answer.start(5);
  Form->ForecastButtonClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Done.count() == 2; }, 30000)) << Done.count();
  QTest::qWait(50);
  EXPECT_EQ(Boxes, 2);
  EXPECT_FALSE(Form->Downloads().Downloading());
  // With stored data: the designed text, and below it each failed document with its reason.
  CopySet("today");
  QString Details;
  Boxes = 0;
  QObject::disconnect(&Answer, nullptr, nullptr, nullptr);
  QObject::connect(&Answer, &QTimer::timeout, [&Boxes, &Details] {
    if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++Boxes;
      EXPECT_EQ(Box->text(), "Unable to get Internet data, will use stored data");
      EXPECT_EQ(Box->button(QMessageBox::Retry), nullptr);
      Details = Box->informativeText();
      Box->close();
    }
  });
  Form->ForecastButtonClick();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Done.count() == 3; }, 30000)) << Done.count();
  EXPECT_EQ(Boxes, 1);
  EXPECT_EQ(Details, "Daily indices, 3-day forecast, 27-day outlook: connection refused");
  // Over FTP and HTTP, the outlook names both sources.
  SetHosts(Refused, Refused);
  Details.clear();
  Form->ForecastButtonClick();
  ASSERT_TRUE(QTest::qWaitFor([&Done] { return Done.count() == 4; }, 30000));
  EXPECT_EQ(Details,
            "Daily indices, 3-day forecast: connection refused\n"
            "27-day outlook: FTP: connection refused; HTTP: connection refused");
}
