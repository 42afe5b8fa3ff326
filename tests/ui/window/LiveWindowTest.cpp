// The live window: the stored chart at once, downloads that never block the window, automatic
// refreshes, the data panel, and the empty and partial states.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "geomag/net/Geomag.h"
#include "tests/common/LocalServers.h"
#include "tests/ui/window/UiFixture.h"
#include "ui/window/PlaceDialog.h"
#include "ui/words/DateFormat.h"

using namespace Main;

namespace {

class LiveWindow : public TestUtil::TSuiteServers<LiveWindow, UiTest> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Servers->Reset();
    SetHosts(Servers->HttpHost(), Servers->FtpHost());
  }
  void ServeToday() {
    const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/today/";
    Servers->Http(Geomag::HistoryUrlPath, "serve", TestUtil::ReadFile(Fx + "GMHistory.txt"));
    Servers->Http(Geomag::ForecastUrlPath, "serve", TestUtil::ReadFile(Fx + "GMForecast.txt"));
    Servers->Ftp(Geomag::OutlookFtpPath, "serve", TestUtil::ReadFile(Fx + "GMOutlook.txt"));
  }
  int HistoryGets() { return Servers->Count(std::string("GET ") + Geomag::HistoryUrlPath); }
  QLabel* Panel() const { return Form->findChild<QLabel*>(QStringLiteral("DataPanel")); }
  void ShowAndActivate() {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  // The files of the data folder but the storm episode's memory.
  long FilesInDataFolder() const {
    long n = 0;
    for (const auto& e : std::filesystem::directory_iterator(Dir.Dir()))
      n += e.path().filename() != "AlertEpisode.txt";
    return n;
  }
};

// Notes whether a modal box shows up while it lives.
class TModalWatch {
 public:
  TModalWatch() {
    QObject::connect(&Timer_, &QTimer::timeout, [this] {
      if (QWidget* w = QApplication::activeModalWidget()) {
        Seen = true;
        w->close();
      }
    });
    Timer_.start(5);
  }
  bool Seen = false;

 private:
  QTimer Timer_;
};

}  // namespace

TEST_F(LiveWindow, TheStoredChartIsDrawnAtCreation) {
  CopySet("today");
  MakeForm();
  TMainForm& Fresh = *Form;
  Fresh.Timers().ArmStart();  // as the window arms it
  // Drawn before any download; the download still waits for the start-up timer.
  EXPECT_TRUE(Fresh.ShowsData());
  EXPECT_EQ(Fresh.DisplayCycles, 1);
  EXPECT_EQ(Fresh.Chart().Picture().Pixel(31, 100), Black);  // the frame
  EXPECT_FALSE(Fresh.Downloads().Downloading());
  EXPECT_TRUE(Fresh.Timers().StartArmed());
  EXPECT_EQ(Fresh.Timers().StartInterval(), 2000);
  EXPECT_EQ(Fresh.findChild<QLabel*>("StatusPanel")->text().left(10), "Auroscope ");
  EXPECT_EQ(Fresh.findChild<QLabel*>("DataPanel")->text(), "Forecast issued 23 h ago");
  EXPECT_EQ(HistoryGets(), 0);
}

TEST_F(LiveWindow, TheWindowAnswersWhileADownloadHangs) {
  HelpUI::THelpUIForm& Help = Form->HelpForm();
  CopySet("today");
  const std::string HistoryFile = Docs.Path(Geomag::TDocKind::History);
  const std::string StoredHistory = TestUtil::ReadFile(HistoryFile);
  Servers->Http(Geomag::HistoryUrlPath, "silent");
  Cycle(0);
  ShowAndActivate();
  QTest::mouseClick(Form->findChild<QPushButton*>("ForecastButton"), Qt::LeftButton);
  ASSERT_TRUE(Form->Downloads().Downloading());
  EXPECT_EQ(Status(), "Get NOAA forecast and history data...");
  EXPECT_EQ(Form->cursor().shape(), Qt::BusyCursor);
  ASSERT_TRUE(QTest::qWaitFor([&] { return HistoryGets() == 1; }, 10000)) << HistoryGets();

  // The longest pause between two ticks of a 10 ms timer while the server stays silent.
  qint64 Longest = 0;
  {
    QElapsedTimer Since;
    Since.start();
    QTimer Tick;
    QObject::connect(&Tick, &QTimer::timeout,
                     [&] { Longest = std::max(Longest, Since.restart()); });
    Tick.start(10);
    QTest::qWait(1500);
  }
  RecordProperty("LongestEventGapMs", static_cast<int>(Longest));
  std::printf("longest gap in event processing during a hanging download: %lld ms\n",
              static_cast<long long>(Longest));

  // Views switch, the read-out and help answer, and the command's text stays.
  QTest::keyClick(Form.get(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(static_cast<int>(Form->View()), 1);
  EXPECT_EQ(Px(100, 40), FrameColorOutlook);
  EXPECT_EQ(Status(), "Get NOAA forecast and history data...");
  EXPECT_EQ(Form->cursor().shape(), Qt::BusyCursor);
  QTest::keyClick(Form.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(Px(100, 40), FrameColorDetailed);
  Form->ChartView().PointerAt(48, 100);
  EXPECT_TRUE(Status().startsWith("Local: ")) << Status().toStdString();
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_TRUE(Help.isVisible());
  // Forecast again starts no second download.
  QTest::mouseClick(Form->findChild<QPushButton*>("ForecastButton"), Qt::LeftButton);
  QTest::qWait(300);
  EXPECT_EQ(HistoryGets(), 1);
  ASSERT_TRUE(Form->Downloads().Downloading());

  // Ending the program abandons the download at once and stores nothing.
  QElapsedTimer Ending;
  Ending.start();
  Form.reset();
  const qint64 EndMs = Ending.elapsed();
  RecordProperty("EndDuringDownloadMs", static_cast<int>(EndMs));
  std::printf("the window ended %lld ms after the close during a hanging download\n",
              static_cast<long long>(EndMs));
  EXPECT_EQ(TestUtil::ReadFile(HistoryFile), StoredHistory);
  // The three documents, help.txt and the settings file; no temporary file.
  EXPECT_EQ(FilesInDataFolder(), 5);
}

// The file names of the libraries mapped into this process now that are libcurl or a TLS
// library.
std::vector<std::string> NetworkLibrariesMapped() {
  std::vector<std::string> Found;
  std::ifstream Maps("/proc/self/maps");
  for (std::string Line; std::getline(Maps, Line);) {
    const std::string Name = Line.substr(Line.rfind('/') + 1);
    for (const char* Lib : {"libcurl", "libssl.", "libcrypto.", "libgnutls", "libnettle",
                            "libhogweed", "libnss3", "libnspr", "libmbedtls", "libwolfssl"})
      if (Name.starts_with(Lib) && std::find(Found.begin(), Found.end(), Name) == Found.end())
        Found.push_back(Name);
  }
  return Found;
}

TEST_F(LiveWindow, TheShownWindowLoadsLibcurlAndTlsAtItsFirstDownload) {
  // CTest runs every test in a process of its own; a run of the whole program may have
  // downloaded before.
  if (Geomag::CurlLoaded()) GTEST_SKIP() << "an earlier test of this process downloaded";
  CopySet("today");
  MakeForm();
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  QCoreApplication::processEvents();
  EXPECT_EQ(NetworkLibrariesMapped(), std::vector<std::string>());
  // The chart was drawn once, with the window; showing it drew nothing again.
  EXPECT_EQ(Form->DisplayCycles, 1);
  ServeToday();
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Done.last().at(0).toInt(), 0);
  const std::vector<std::string> After = NetworkLibrariesMapped();
  EXPECT_TRUE(std::any_of(After.begin(), After.end(), [](const std::string& Name) {
    return Name.starts_with("libcurl.so");
  })) << testing::PrintToString(After);
}

TEST_F(LiveWindow, ARefreshThatFindsNothingNewTransfersNothing) {
  ServeToday();
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_EQ(Servers->Count(std::string("200 GET ") + Geomag::HistoryUrlPath), 1);
  // The next automatic download is an hour away, plus up to a minute.
  EXPECT_TRUE(Form->Downloads().RefreshTimer->isActive());
  EXPECT_GE(Form->Downloads().RefreshTimer->interval(), 60 * 60 * 1000);
  EXPECT_LE(Form->Downloads().RefreshTimer->interval(), 61 * 60 * 1000);
  const int Cycles = Form->DisplayCycles;
  Form->Downloads().Refresh();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Done.last().at(0).toInt(), 0);
  EXPECT_EQ(Servers->Count(std::string("200 GET ") + Geomag::HistoryUrlPath), 1);
  EXPECT_EQ(Servers->Count(std::string("304 GET ") + Geomag::HistoryUrlPath), 1);
  EXPECT_EQ(Servers->Count(std::string("304 GET ") + Geomag::ForecastUrlPath), 1);
  EXPECT_EQ(Servers->Count(std::string("RETR ") + Geomag::OutlookFtpPath), 1);
  EXPECT_EQ(Form->DisplayCycles, Cycles);  // nothing new: no new chart
  EXPECT_TRUE(Panel()->toolTip().contains("3-day forecast: unchanged"))
      << Panel()->toolTip().toStdString();
  // A refresh that brings a new document runs the display cycle.
  std::filesystem::remove(Docs.Path(Geomag::TDocKind::Outlook));
  Form->Downloads().Refresh();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Form->DisplayCycles, Cycles + 1);
  EXPECT_TRUE(Panel()->toolTip().contains("27-day outlook: new"))
      << Panel()->toolTip().toStdString();
}

TEST_F(LiveWindow, AFailedAutomaticRefreshRaisesNoBox) {
  CopySet("today");
  Cycle(0);
  SetHosts(Servers->HttpHost(), "");  // nothing served: HTTP 404 for all three
  TModalWatch Watch;
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  const int Cycles = Form->DisplayCycles;
  Form->Downloads().Refresh();
  EXPECT_EQ(Status(), "");  // nobody asked: no status text
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Done.last().at(0).toInt(), 9999);
  QTest::qWait(50);
  EXPECT_FALSE(Watch.Seen);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Form->DisplayCycles, Cycles);
  EXPECT_TRUE(Form->ShowsData());
  // Tried again in 10 minutes; the panel tells why it failed.
  EXPECT_EQ(Form->Downloads().RefreshTimer->interval(), 10 * 60 * 1000);
  EXPECT_TRUE(Form->Downloads().RefreshTimer->isActive());
  EXPECT_TRUE(Panel()->toolTip().contains("Daily indices: failed (HTTP 404)"))
      << Panel()->toolTip().toStdString();
}

TEST_F(LiveWindow, TheLastFailureStaysInThePanelUntilADownloadSucceeds) {
  CopySet("today");
  SetHosts(Servers->HttpHost(), "");  // nothing served: HTTP 404 for all three
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  CloseNextModal();
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  // After the box, through new cycles, minutes and the real-time products' reports.
  Form->LoadDataButtonClick();
  Form->Model().Tick();
  Form->Model().SetNowReport(Geomag::TNowReport());
  EXPECT_TRUE(Panel()->toolTip().contains("Daily indices: failed (HTTP 404)"))
      << Panel()->toolTip().toStdString();
  ServeToday();
  SetHosts(Servers->HttpHost(), Servers->FtpHost());
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Done.last().at(0).toInt(), 0);
  EXPECT_FALSE(Panel()->toolTip().contains(": failed")) << Panel()->toolTip().toStdString();
}

TEST_F(LiveWindow, AFirstStartKeepsWhyAndPointsToMyPlace) {
  // Nothing stored and nothing served: once the box is closed, the panel still says why.
  SetHosts(Servers->HttpHost(), "");
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  CloseNextModal();
  Form->ForecastButtonClick();
  ASSERT_TRUE(Done.wait(15000));
  Form->Model().Tick();
  EXPECT_EQ(Panel()->text(), "No forecast: HTTP 404");
  // Until a place is set, the status bar offers to set one; it opens My place.
  EXPECT_TRUE(Form->PlaceHint().isVisibleTo(Form.get()));
  EXPECT_EQ(Form->PlaceHint().text(), "Set your place\u2026");
  bool Opened = false;
  QTimer::singleShot(0, [&Opened] {
    QWidget* Box = QApplication::activeModalWidget();
    Opened = qobject_cast<Main::TPlaceDialog*>(Box) != nullptr;
    if (Box != nullptr) Box->close();
  });
  Form->PlaceHint().click();
  EXPECT_TRUE(Opened);
  SetPlace({true, 69.65, 18.96, "Troms\u00F8"});
  Form->Model().TakePlace();
  EXPECT_FALSE(Form->PlaceHint().isVisibleTo(Form.get()));
}

// Whatever happens to the window in its first two seconds (shown, laid out again for the
// tonight line, resized, redrawn, its view changed), the start's download comes by itself.
TEST_F(LiveWindow, TheStartsDownloadComesWhateverTheWindowDoesMeanwhile) {
  ServeToday();
  // First nothing stored and no place; then the chart the first download stored, with a place
  // (whose tonight line lays the window out again).
  for (const bool Second : {false, true}) {
    SCOPED_TRACE(Second ? "stored chart, a place" : "nothing stored, no place");
    if (Second) {
      Settings->SetPlace(AppIni::TPlace{true, 55.95, -3.19, "Edinburgh"});
      ASSERT_EQ(Settings->Save(), 0);
    }
    MakeForm();
    EXPECT_EQ(Form->ShowsData(), Second);
    Form->Timers().ArmStart();  // as the constructor arms it
    const int Before = HistoryGets();
    QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
    Form->show();
    QTest::qWait(300);
    Form->resize(900, 500);
    QTest::qWait(300);
    Form->DisplayData();
    Form->resize(DesignedClient);
    Form->SetViewQuiet(TView::Outlook);
    Form->ShowSnapshot();
    EXPECT_EQ(HistoryGets(), Before);  // not before its two seconds
    ASSERT_TRUE(Done.wait(15000));
    EXPECT_EQ(HistoryGets(), Before + 1);
    EXPECT_TRUE(Form->ShowsData());
    EXPECT_FALSE(Form->Timers().StartArmed());
    EXPECT_TRUE(Form->Timers().MinuteArmed());
  }
}

TEST_F(LiveWindow, TheStartsDownloadRaisesNoBoxOverAStoredChart) {
  CopySet("today");
  Cycle(0);
  SetHosts(Servers->HttpHost(), "");  // nothing served: HTTP 404 for all three
  TModalWatch Watch;
  QSignalSpy Done(Form.get(), &TMainForm::DownloadFinished);
  EXPECT_EQ(Form->DataPanel().Age(), Main::TDataAge::Fresh);
  Form->Timers().FireStart();
  ASSERT_TRUE(Done.wait(15000));
  EXPECT_EQ(Done.last().at(0).toInt(), 9999);
  QTest::qWait(50);
  // No box and no status text; the panel turns amber and says why; the minute goes on.
  EXPECT_FALSE(Watch.Seen);
  EXPECT_FALSE(Status().contains("Unable to get Internet data"));
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_EQ(Form->DataPanel().Age(), Main::TDataAge::Old);
  EXPECT_TRUE(Panel()->toolTip().contains("Daily indices: failed (HTTP 404)"))
      << Panel()->toolTip().toStdString();
  EXPECT_TRUE(Form->Timers().MinuteArmed());
  EXPECT_FALSE(Form->Timers().StartArmed());
}

TEST_F(LiveWindow, AnOldForecastIsSaidInTheStatusLine) {
  CopySet("today");
  const TDateTime Issued = Docs.Load().ForecastIssued();
  Clock.Set(Issued + 70.0 / 24, 0);
  Cycle(0);
  EXPECT_EQ(Status(), "");  // 70 h: it still covers today
  Clock.Set(Issued + 100.0 / 24, 0);
  Cycle(0);
  EXPECT_EQ(Status(),
            "Forecast issued " + AgoWords(AgeMinutes(0, 100.0 / 24)) + ": press Forecast (Alt+F)");
  EXPECT_TRUE(Status().startsWith("Forecast issued 4 days ago")) << Status().toStdString();
}

TEST_F(LiveWindow, RefreshIntervalSetting) {
  struct {
    int Setting, Want;
  } const Cases[] = {{0, 0}, {-5, 0}, {1, 15}, {14, 15}, {15, 15}, {60, 60}, {1440, 1440}};
  for (const auto& c : Cases)
    EXPECT_EQ(Main::TDownloadController::RefreshMinutesSetting(c.Setting), c.Want);
  Form->Downloads().RefreshMinutes = 15;
  for (int i = 0; i < 20; ++i) {
    const int Delay = Form->Downloads().NextRefreshDelayMs(false);
    EXPECT_GE(Delay, 15 * 60 * 1000);
    EXPECT_LE(Delay, 16 * 60 * 1000);
  }
  EXPECT_EQ(Form->Downloads().NextRefreshDelayMs(true), 10 * 60 * 1000);
  Form->Downloads().RefreshMinutes = 0;
  EXPECT_EQ(Form->Downloads().NextRefreshDelayMs(false), -1);
  EXPECT_EQ(Form->Downloads().NextRefreshDelayMs(true), -1);
  // Read from the settings file's "Network" section.
  struct {
    const char* Text;
    int Want;
  } const FromFile[] = {{"[Network]\nRefreshMinutes=5\n", 15},
                        {"[Network]\nRefreshMinutes=0\n", 0},
                        {"[Network]\nRefreshMinutes=-5\n", 60},  // out of range: the default
                        {"", 60}};
  for (const auto& c : FromFile) {
    TestUtil::WriteFile(IniFile, c.Text);
    MakeForm();
    EXPECT_EQ(Form->Downloads().RefreshMinutes, c.Want) << c.Text;
  }
}

TEST_F(LiveWindow, TheDataPanelShowsTheForecastsAge) {
  CopySet("today");  // forecast issued 8 Oct 2023 12:30 UTC
  const QColor Normal =
      Form->findChild<QStatusBar*>("StatusBar1")->palette().color(QPalette::Window);
  struct {
    int Day, Hour;
    Main::TDataAge Want;
    QColor Background;
    QString Text;
  } const Cases[] = {
      {9, 11, Main::TDataAge::Fresh, Normal, "Forecast issued 23 h ago"},
      {9, 13, Main::TDataAge::Old, QColor(255, 191, 0), "Forecast issued 25 h ago"},
      {11, 13, Main::TDataAge::Stale, QColor(224, 16, 0), "Forecast issued 3 days ago"}};
  for (const auto& c : Cases) {
    SetClock(2023, 10, c.Day, c.Hour, 30, 0, 2);  // two hours east
    Cycle(0);
    EXPECT_EQ(Panel()->text(), c.Text) << c.Hour;
    EXPECT_EQ(Form->DataPanel().Age(), c.Want) << c.Day << " " << c.Hour;
    EXPECT_EQ(Panel()->autoFillBackground(), c.Want != Main::TDataAge::Fresh);
    EXPECT_EQ(Panel()->palette().color(QPalette::Window), c.Background) << c.Day << " " << c.Hour;
    // The text stands out from its background.
    const QColor Text = Panel()->palette().color(QPalette::WindowText);
    EXPECT_GT(std::abs(Text.lightness() - Panel()->palette().color(QPalette::Window).lightness()),
              100);
  }
  EXPECT_EQ(Panel()->toolTip(),
            "Daily indices: issued 9 Oct 04:30\n3-day forecast: issued 8 Oct 14:30\n"
            "27-day outlook: issued 9 Oct 03:51\n"
            "SWPC issues the next forecast at about 12 Oct 02:30\nNo download yet");
  // The age in words, from minutes to days; SWPC's next forecast time.
  struct {
    double Hours;
    QString Want;
  } const Ages[] = {{0.25, "15 min ago"}, {0.99, "59 min ago"}, {1.0, "1 h ago"},
                    {47.9, "47 h ago"},   {48.0, "2 days ago"}, {24.0 * 9.5, "9 days ago"}};
  for (const auto& a : Ages) EXPECT_EQ(AgoWords(AgeMinutes(0, a.Hours / 24)), a.Want) << a.Hours;
  const TDateTime Day = DateTime::EncodeDateTime(2023, 10, 9, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Main::TDataPanel::NextForecastTime(Day), Day + 0.5 / 24);
  EXPECT_DOUBLE_EQ(Main::TDataPanel::NextForecastTime(Day + 0.5 / 24), Day + 12.5 / 24);
  EXPECT_DOUBLE_EQ(Main::TDataPanel::NextForecastTime(Day + 13.0 / 24), Day + 24.5 / 24);
  // The panel sits beside the status texts, which keep their own place (here the last cycle's
  // forecast was 3 days old).
  EXPECT_TRUE(Status().startsWith("Forecast issued 3 days ago")) << Status().toStdString();
  Form->StatusBarWriteln("Error processing data: GMOutlook.txt");
  EXPECT_TRUE(Panel()->isVisibleTo(Form.get()));
}

TEST_F(LiveWindow, TheEmptyStateExplainsItself) {
  TMainForm& Fresh = *Form;  // made over an empty data folder
  EXPECT_EQ(Fresh.findChild<QLabel*>("StatusPanel")->text(), "No data yet");
  EXPECT_EQ(Fresh.findChild<QLabel*>("DataPanel")->text(), "No forecast");
  const TBitmap& b = Fresh.Chart().Picture();
  // No frame; the message's ink in the middle band of the chart area only.
  EXPECT_EQ(b.Pixel(31, 100), Fresh.Chart().Theme().Background);
  bool MiddleInk = false, OtherInk = false;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) != Black) continue;
      (std::abs(y - b.Height() / 2) < 12 ? MiddleInk : OtherInk) = true;
    }
  }
  EXPECT_TRUE(MiddleInk);
  EXPECT_FALSE(OtherInk);
  // Documents that exist but cannot be read: the design's text and the background alone.
  WriteUnreadableSet();
  Cycle(0);
  EXPECT_EQ(Status(), "Error processing data");
  EXPECT_FALSE(Form->ShowsData());
  EXPECT_EQ(Px(b.Width() / 2, b.Height() / 2), Form->Chart().Theme().Background);
}

TEST_F(LiveWindow, AMissingOutlookStillShowsTheOthers) {
  CopySet("today");
  std::filesystem::remove(Docs.Path(Geomag::TDocKind::Outlook));
  Cycle(0);
  EXPECT_TRUE(Form->ShowsData());
  EXPECT_EQ(Status(), "Not downloaded yet: 27-day outlook");
  EXPECT_EQ(Px(32, 154), 0x00FFFFu);                     // 7 Oct, slot 0: observed 4.00
  EXPECT_NE(Px(32 + 256 + 6, 254), FrameColorDetailed);  // 9 Oct, predicted
  EXPECT_TRUE(Form->Timers().MinuteArmed());
  Cycle(1);  // the Long Outlook ends with the forecast's last day, 10 Oct
  EXPECT_EQ(Form->ChartView().UTCDateStart(), DateTime::EncodeDateTime(2023, 9, 1, 0, 0, 0, 0));
  EXPECT_EQ(Status(), "Not downloaded yet: 27-day outlook");
}

TEST_F(LiveWindow, TheStatusTellsMissingFromUnreadable) {
  // Each document good ('g'), unreadable ('u') or never stored ('-'): history, forecast, outlook.
  struct {
    const char* Set;
    QString Want;
  } const Cases[] = {
      {"-g-", "Not downloaded yet: Daily indices, 27-day outlook"},
      {"ug-", "Error processing data: GMHistory.txt; Not downloaded yet: 27-day outlook"},
      {"gug", "Error processing data: GMForecast.txt"},
      {"uuu", "Error processing data"},
      {"-u-", "Error processing data; Not downloaded yet: Daily indices, 27-day outlook"},
      {"---", "No data yet"},
  };
  for (const auto& c : Cases) {
    CopySet("today");
    for (int d = 0; d < 3; ++d) {
      const std::string File = Dir.File(Geomag::DocumentFileNames[d]);
      if (c.Set[d] == 'u') TestUtil::WriteFile(File, "garbage\n1 2 3\n");
      if (c.Set[d] == '-') std::filesystem::remove(File);
    }
    Cycle(0);
    EXPECT_EQ(Status(), c.Want) << c.Set;
  }
}
