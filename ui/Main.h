// Main: the main window with the Kp chart, the present-Kp label and sign, the commands, the
// timer and the keys.
#pragma once

#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <random>
#include <thread>

#include "AppIni.h"
#include "Bitmap.h"
#include "DateTime.h"
#include "Geomag.h"
#include "KpChart.h"
#include "StormAlert.h"

namespace Main {

// The Forecast command's status text while its download runs.
inline constexpr const char* DownloadingText = "Get NOAA forecast and history data...";

// The window's designed client size, its least and default size.
inline const QSize DesignedClient(689, 366);

// The pointer position of the previous mouse-move event over the chart.
extern int LastMouseX, LastMouseY;

// A paint box: its paint handler copies a finished picture (which Picture names at each paint,
// since a resize replaces it), and it reports pointer moves.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  TPaintBox(QWidget* Parent, std::function<const TBitmap&()> Picture);
  std::function<void(int X, int Y)> OnMouseMove;
  std::function<void()> OnMouseLeave;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  std::function<const TBitmap&()> Picture_;
};

// A tab bar whose accelerator also reports the tab that is already selected.
class TTabControl : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;
 signals:
  void Reselected(int Index);

 protected:
  bool event(QEvent* e) override;
};

class TMainForm : public QWidget {
  Q_OBJECT
 public:
  TMainForm();
  ~TMainForm() override;

  // Replaces the status line's text (an empty text clears it).
  void StatusBarWriteln(const QString& s);
  // Arms Timer1 for the next whole minute of local time (on only when DataReady).
  void Timer1Setup();
  // One display cycle: re-reads the stored documents and draws the selected view.
  void DisplayData(QObject* Sender);
  // Local time of the chart position (X, Y), its Kp (-1: none) and texts; 0, or 9999 outside
  // the plot area with the outputs untouched.
  int CoordToKpData(int SolarPaintBoxX, int SolarPaintBoxY, TDateTime& DT, int& Kp,
                    QString& KpNumStr, QString& KpNameStr) const;
  // Label and sign for the present Kp, the value shown in thirds (Thirds, or 3 x Kp when it is
  // -1): "Kp: 4.67 (5-)", "STORM G1"; a Kp outside 0..9 shows "-".
  void ShowPresentKp(TDateTime LocalDT, int Kp, int Thirds = -1);

  // Commands and handlers. The Forecast command downloads on a worker thread: it returns at
  // once, and the result comes back to the window's thread as a queued call.
  void ForecastButtonClick();
  void LoadDataButtonClick();
  void HelpBitBtnClick();
  void TabControlChange();
  void Timer1Timer();
  void SolarPaintBoxMouseMove(int X, int Y);
  void SolarPaintBoxMouseLeave();
  // Alt+X ends the program, F1 opens help; true when the key was taken.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  // The automatic refresh: a quiet download (no box, no busy cursor) unless one is running.
  void RefreshTimerTimer();

  // True while a download runs on the worker thread.
  bool Downloading() const { return Downloading_; }
  // Minutes between automatic downloads ("RefreshMinutes" of section "Network"): 0 never,
  // 1 to 14 count as 15, missing 60.
  int RefreshMinutes = 60;
  static int RefreshMinutesSetting(int32_t Value);
  // The wait before the next automatic download: RefreshMinutes plus 0 to 60 s at random, or
  // 10 minutes after a failed download; -1 when refreshing is off.
  int NextRefreshDelayMs(bool Failed);
  QTimer* RefreshTimer = nullptr;

  // How old the stored forecast is, as the data panel shows it.
  enum class TDataAge { Fresh, Old, Stale } DataAge = TDataAge::Fresh;
  // Redraws the data panel: the forecast's issue time, its colour by age, and the tooltip.
  void UpdateDataPanel();
  int DisplayCycles = 0;  // display cycles run so far

  // Section "Alert" of the settings: the tray icon (Tray, 1), the storm notification's
  // threshold in whole Kp (Kp, 5; 0 off) and its look ahead (AheadHours, 24).
  bool AlertTray = true;
  int AlertAheadHours = 24;
  TStormAlert StormAlert;
  TNotifier* Notifier = nullptr;
  QSystemTrayIcon* TrayIcon = nullptr;  // none where the desktop has no tray
  QString TrayToolTipText;              // what the tray icon's tooltip says (also with no tray)
  // The tray icon and the storm notification, from the table as the last cycle left it.
  void UpdateDesktop();

  // The user's place (section "Location") and the Kp in thirds at which aurora can be overhead
  // there (-1: no place, or beyond Kp 9).
  AppIni::TPlace Place;
  int PlaceThirds = -1;
  // Takes a place: the chart's line, the texts and, unless "Alert" has its own Kp, the alert's
  // threshold follow it.
  void SetPlace(const AppIni::TPlace& NewPlace);
  // "aurora overhead possible here from Kp 4.33 (4+)", with ", at this Kp" when Thirds reaches
  // it; "aurora overhead beyond Kp 9 here"; "" without a place.
  QString PlaceText(int Thirds) const;
  // The dialog "My place…"; true when a new place was saved.
  bool MyPlaceDialog();

  // Fields the chart and the read-out share.
  bool DataReady = false;
  TDateTime UTCDateStart = 0;
  double LocalUTCDiff = 0;

  // The clock of the display cycle and of Timer1Setup; tests give fixed ones.
  std::function<TDateTime()> UTCNowFn;
  std::function<double()> LocalUTCOffsetFn;
  std::function<TDateTime()> LocalNowFn;

  // The pictures, for painting and for tests; the chart owns them.
  const TBitmap& BitMap() const { return Chart_->Picture(); }
  const TBitmap& KpSignBitmap() const { return Chart_->Sign(); }
  const TBitmap& BarBitMap() const { return Chart_->BarPatterns(); }
  TColor ChartBackground() const { return Chart_->Theme().Background; }
  const TKpChart& Chart() const { return *Chart_; }
  // The theme of section "Display", key "Theme": "system" (the default), "light" or "night".
  void SetTheme(const QString& Name);
  QString ThemeName;
  // A saved place is used only when the window's title bar would then be on a present screen.
  static bool PlaceIsReachable(const QRect& Frame);
  // Ends the program as Alt+X does.
  void EndProgram();
  int TabIndex() const { return TabControl->currentIndex(); }
  // Selects a tab without running the change handler.
  void SetTabIndexQuiet(int Index);
  QTimer* Timer1 = nullptr;
  // The handler Timer1 runs when it fires.
  enum class TTimerHandler { Forecast, Minute } Timer1Handler = TTimerHandler::Forecast;

 signals:
  // Every text written to the status line.
  void StatusWritten(const QString& s);
  // A download has ended and its result has been handled.
  void DownloadFinished(int Result);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* Watched, QEvent* e) override;

 private:
  void FormCreate();
  void FormDestroy();
  void FitKpLabel();
  void LayOut();
  void CreateTrayIcon();
  void ShowAndRaise();
  void StartDownload(bool Manual);
  void DownloadDone(int Result, const Geomag::TRetrievalReport& Report);
  void EndDownloadThread();

  QLabel* KpLabel = nullptr;
  TPaintBox* KpSignPaintBox = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel = nullptr;
  QLabel* DataPanel = nullptr;
  QMenu* TrayMenu = nullptr;
  QMenu* ChartMenu = nullptr;
  int AlertKpSetting_ = -1;  // "Kp" of section "Alert", -1 when the key is missing
  QPushButton* ForecastButton = nullptr;
  QPushButton* LoadDataButton = nullptr;
  QPushButton* HelpBitBtn = nullptr;
  QWidget* TabFrame = nullptr;
  TTabControl* TabControl = nullptr;
  TPaintBox* SolarPaintBox = nullptr;

  std::unique_ptr<TKpChart> Chart_;
  bool RedrawPending_ = false;  // a resize asks for one display cycle once events settle

  std::thread Worker_;
  bool Downloading_ = false;
  bool ManualDownload_ = false;  // the Forecast command: status texts, busy cursor, box
  bool HaveReport_ = false;
  Geomag::TRetrievalReport LastReport_;
  std::mt19937 Random_{std::random_device{}()};
};

extern TMainForm* MainForm;

// The date pattern of the pointer read-out for a locale: "dddd  dddddd  hh:nn", or
// "dddddd  hh:nn" when the locale's long date already begins with the day name.
QString ReadoutDatePattern(const QLocale& Locale = QLocale::system());

}  // namespace Main
