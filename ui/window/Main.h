// Main: the main window. It builds its parts (the chart view, the present Kp, the status bar
// with the data panel, the download controllers, the tray and alert controller; the help
// window when it is first asked for) and wires the commands, the views, the minute timer and the
// keys to them. The forecast model owns what a cycle shows; each time it changes, the window hands
// its snapshot to every part, which keeps it.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include "geomag/net/Retriever.h"
#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/chart/AuroraMapView.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/NextHourView.h"
#include "ui/chart/PaintBox.h"
#include "ui/desktop/TrayController.h"
#include "ui/download/CloudsController.h"
#include "ui/download/DownloadController.h"
#include "ui/model/ForecastModel.h"
#include "ui/window/DataPanel.h"
#include "ui/window/HelpUI.h"
#include "ui/window/PresentKp.h"
#include "ui/window/RadioRow.h"
#include "ui/window/SolarWindPanel.h"
#include "ui/window/Theme.h"
#include "ui/window/TonightLabel.h"
#include "ui/window/WindowTimers.h"
#include "ui/words/UserPlace.h"

namespace Main {

class TMessagesDialog;

// The window's designed client size, its least and default size.
inline const QSize DesignedClient(689, 366);

class TMainForm : public QWidget {
  Q_OBJECT
 public:
  // Everything the window uses is given to it and must outlive it; Clock is in force from the
  // first display cycle, which the constructor runs.
  TMainForm(AppIni::TSettings& Settings, const TClock& Clock, const Geomag::TDocumentSet& Documents,
            Geomag::TRetriever& Retriever);
  // Abandons a download under way and records the window's size and place in the settings.
  ~TMainForm() override;

  // Replaces the status line's text (an empty text clears it).
  void StatusBarWriteln(const QString& s);
  // The Forecast command's status text while its download runs.
  static QString DownloadingText();
  // Arms Timer1, the minute tick, for the next whole minute of local time (on only while
  // stored data are shown).
  void Timer1Setup();
  // The window's timers: the start's download, two seconds after the window was made (armed
  // once by the constructor; only that download, or a Forecast command, which is one, stops it),
  // and Timer1, the minute. Tests read and fire them here.
  TWindowTimers& Timers() { return Timers_; }
  // True while the last display cycle found stored data to show.
  bool ShowsData() const { return DataReady_; }
  // A display cycle from the stored files: the model reads them and the clock, and every part
  // shows the new snapshot.
  void DisplayData();
  // Shows the model's snapshot in every part (no file and no clock is read).
  void ShowSnapshot();

  // Commands. The Forecast command downloads on a worker thread: it returns at once, and the
  // result comes back to the window's thread as a queued call.
  void ForecastButtonClick();
  void LoadDataButtonClick();
  void HelpBitBtnClick();
  void TabControlChange();
  // The dialog "My place…"; true when a new place was saved.
  bool MyPlaceDialog();
  // Alt+X ends the program, F1 opens help; true when the key was taken.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  // Ends the program as Alt+X does.
  void EndProgram();
  // The dialog "Preferences…"; true when new settings were saved and applied.
  bool PreferencesDialog();
  // Switches between the night theme and the system's colours, and keeps the choice.
  void ToggleNightTheme();
  // The box "About Auroscope".
  void AboutBox();
  // The list of SWPC's watches, warnings and alerts (Alt+W), opened or brought up.
  void ShowMessages();
  // That list, once it was opened (null before).
  TMessagesDialog* Messages() const { return Messages_; }
  // Shows the window as it was left: maximised or not.
  void ShowAsSaved();
  // Brings the window to the front, un-minimised (a second start asks for this).
  void BringToFront();
  // The menu of every command (the Menu button's).
  QMenu* Menu() const { return Menu_; }

  // The theme as the settings now hold it, built once and handed to every part that paints.
  void TakeTheme();
  const TTheme& Theme() const { return Theme_; }

  TView View() const { return ChartView_->View(); }
  // Selects a view's tab without running the change handler.
  void SetViewQuiet(TView View);

  // The aurora map: the third tab, beside the two views; it takes the chart view's place and
  // leaves every other part as it is.
  static constexpr int MapTab = 2;
  bool MapShown() const;
  // Selects the map's tab without running the change handler.
  void SelectMapQuiet();
  TAuroraMapView& AuroraMap() const { return *AuroraMap_; }
  // The next hour: the fourth tab, in the chart view's place as the map is.
  static constexpr int NextHourTab = 3;
  bool NextHourShown() const;
  TNextHourView& NextHourView() const { return *NextHour_; }

  // The parts, for the commands that reach them and for tests.
  TChartView& ChartView() const { return *ChartView_; }
  TForecastModel& Model() const { return *Model_; }
  TPresentKp& PresentKp() const { return *PresentKp_; }
  const TKpChart& Chart() const { return ChartView_->Chart(); }
  TDownloadController& Downloads() const { return *Downloads_; }
  TNowController& NowDownloads() const { return *Now_; }
  TCloudsController& CloudsDownloads() const { return *Clouds_; }
  TSolarWindPanel& SolarWind() const { return *SolarWind_; }
  TRadioRow& RadioRow() const { return *Radio_; }
  TDataPanel& DataPanel() const { return *DataPanel_; }
  // The hint to set a place, shown until one is set.
  QToolButton& PlaceHint() const { return *PlaceHint_; }
  TTrayController& Tray() const { return *Tray_; }
  // The help window, made at the first call (hidden).
  HelpUI::THelpUIForm& HelpForm();
  const TUserPlace& Place() const { return Place_; }
  TTonightLabel& Tonight() const { return *Tonight_; }

  int DisplayCycles = 0;  // snapshots shown so far

 signals:
  // Every text written to the status line.
  void StatusWritten(const QString& s);
  // A download has ended and its result has been handled.
  void DownloadFinished(int Result);
  // A download of the real-time products has ended and been shown.
  void NowFinished();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* Watched, QEvent* e) override;

 private:
  void FormCreate();
  void FormDestroy();
  void LayOut();
  void BuildMenu();
  // The program's palette, the help icon, the data panel and the help window for the theme.
  void ApplyWindowPalette();
  // The place's line and dark hours on the chart.
  void PlaceToChart();
  // What a failed Forecast command tells, in the box and the status line.
  QString DownloadFailedText(const Geomag::TRetrievalReport& Report) const;
  // The box of a failed Forecast command; true when the user asked to try again.
  bool DownloadFailedBox(const Geomag::TRetrievalReport& Report);
  void DownloadDone(const Geomag::TRetrievalReport& Report, bool Manual);
  void UpdateDataPanel();
  // The map's tab and widget (MainMap.cpp); the snapshot to it, and which of map and chart
  // view is seen.
  void BuildMap();
  void BuildNextHour();
  void ShowMap(const TSnapshotPtr& Snapshot);

  AppIni::TSettings& Settings_;
  const Geomag::TDocumentSet& Documents_;
  Geomag::TRetriever& Retriever_;
  TForecastModel* Model_ = nullptr;
  TUserPlace Place_;
  TTheme Theme_;
  // The theme Ctrl+Shift+N goes back to: the one in force before the switch.
  TThemeKind UserTheme_ = TThemeKind::System;  // the theme the night key's cycle returns to
  int SettingsListener_ = -1;
  bool RedrawPending_ = false;
  // The failure box is open (one at a time); the downloads' reports handled so far.
  bool FailureBoxOpen_ = false;
  int ReportsDone_ = 0;
  // The system's palette, and whether the window is setting the program's palette now.
  QPalette SystemPalette_;
  bool ApplyingPalette_ = false;
  // What the status line says while nothing else is to be said: a forecast too old to use.
  QString IdleText_;  // a resize asks for one display cycle once events settle

  TPresentKp* PresentKp_ = nullptr;
  // Tonight at the user's place, on a line of its own below the chart while a place is set.
  TTonightLabel* Tonight_ = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel = nullptr;
  QPushButton* ForecastButton = nullptr;
  QPushButton* LoadDataButton = nullptr;
  QPushButton* HelpBitBtn = nullptr;
  QPushButton* MenuButton = nullptr;
  QPushButton* MessagesButton = nullptr;
  TMessagesDialog* Messages_ = nullptr;
  QMenu* Menu_ = nullptr;
  QAction* NightAction_ = nullptr;
  QWidget* TabFrame = nullptr;
  TTabControl* TabControl = nullptr;
  TChartView* ChartView_ = nullptr;
  TAuroraMapView* AuroraMap_ = nullptr;
  TNextHourView* NextHour_ = nullptr;
  TDataPanel* DataPanel_ = nullptr;
  QToolButton* PlaceHint_ = nullptr;
  TDownloadController* Downloads_ = nullptr;
  TNowController* Now_ = nullptr;
  TCloudsController* Clouds_ = nullptr;
  TSolarWindPanel* SolarWind_ = nullptr;
  TRadioRow* Radio_ = nullptr;
  TTrayController* Tray_ = nullptr;
  // The start timer's tick: the start's download, the Forecast command only when nothing is shown
  // (a second start's --download asks for the command itself).
  void StartupDownload();
  // Timer1's tick: the same documents at the new minute.
  void Timer1Timer();
  bool DataReady_ = false;
  // The start timer apart from Timer1, so that no display cycle in the first two seconds (the
  // first show, a re-layout, a resize) can switch the start's download off; display cycles stop
  // and re-arm Timer1 only.
  TWindowTimers Timers_;
  HelpUI::THelpUIForm* HelpForm_ = nullptr;
};

}  // namespace Main
