// Main: the main window. It builds its parts (the chart view, the sign, the status bar with the
// data panel, the download controller, the tray and alert controller, the help window) and
// wires the commands, the views, the minute timer and the keys to them; the display cycle
// reads the stored documents and hands the table to each part.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include "geomag/DocumentSet.h"
#include "geomag/Retriever.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/ChartView.h"
#include "ui/DataPanel.h"
#include "ui/DownloadController.h"
#include "ui/HelpUI.h"
#include "ui/PaintBox.h"
#include "ui/SolarWindPanel.h"
#include "ui/TrayController.h"
#include "ui/UserPlace.h"

namespace Main {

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
  // Arms Timer1 for the next whole minute of local time (on only when DataReady).
  void Timer1Setup();
  // One display cycle: re-reads the stored documents and draws the selected view.
  void DisplayData();
  // Label and sign for the present Kp, the value shown in thirds (Thirds, or 3 x Kp when it is
  // -1): "Kp: 4.67 (5-)", "STORM G1"; a Kp outside 0..9 shows "-".
  void ShowPresentKp(TDateTime LocalDT, int Kp, int Thirds = -1);

  // Commands. The Forecast command downloads on a worker thread: it returns at once, and the
  // result comes back to the window's thread as a queued call.
  void ForecastButtonClick();
  void LoadDataButtonClick();
  void HelpBitBtnClick();
  void TabControlChange();
  void Timer1Timer();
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
  // Takes the settings as they now are: theme, place, tray and alert, refresh, servers.
  void ApplySettings();
  // Shows the window as it was left: maximised or not.
  void ShowAsSaved();
  // Brings the window to the front, un-minimised (a second start asks for this).
  void BringToFront();
  // The menu of every command (the Menu button's).
  QMenu* Menu() const { return Menu_; }

  // Takes a place: the chart's line, the read-out and, unless "Alert" has its own Kp, the
  // alert's threshold follow it.
  void SetPlace(const AppIni::TPlace& NewPlace);
  // The theme of section "Display", key "Theme": "system" (the default), "light" or "night".
  void SetTheme(const QString& Name);

  TView View() const { return ChartView_->View(); }
  // Selects a view's tab without running the change handler.
  void SetViewQuiet(TView View);

  // The parts, for the commands that reach them and for tests.
  TChartView& ChartView() const { return *ChartView_; }
  const TKpChart& Chart() const { return ChartView_->Chart(); }
  TDownloadController& Downloads() const { return *Downloads_; }
  TNowController& NowDownloads() const { return *Now_; }
  TSolarWindPanel& SolarWind() const { return *SolarWind_; }
  TDataPanel& DataPanel() const { return *DataPanel_; }
  TTrayController& Tray() const { return *Tray_; }
  HelpUI::THelpUIForm& HelpForm() const { return *HelpForm_; }
  const TUserPlace& Place() const { return Place_; }
  QString ThemeName() const { return ThemeName_; }

  bool DataReady = false;
  int DisplayCycles = 0;  // display cycles run so far
  QTimer* Timer1 = nullptr;
  // The handler Timer1 runs when it fires.
  enum class TTimerHandler { Forecast, Minute } Timer1Handler = TTimerHandler::Forecast;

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
  void FitKpLabel();
  void LayOut();
  void BuildMenu();
  // The program's palette, the help icon, the data panel and the help window for the theme.
  void ApplyWindowPalette();
  // The chart's colours for a theme, with the class palette of the settings.
  TChartTheme ThemeNamed(const QString& Name) const;
  // The place's line and dark hours on the chart.
  void PlaceToChart();
  // The box of a failed Forecast command; true when the user asked to try again.
  bool DownloadFailedBox(const Geomag::TRetrievalReport& Report);
  void DownloadDone(const Geomag::TRetrievalReport& Report, bool Manual);
  void UpdateDataPanel();
  void NowDone(const Geomag::TNowReport& Report);

  AppIni::TSettings& Settings_;
  const TClock& Clock_;
  const Geomag::TDocumentSet& Documents_;
  Geomag::TRetriever& Retriever_;
  TUserPlace Place_;
  QString ThemeName_;
  TDateTime Issued_[3] = {0, 0, 0};  // the documents' issue times as the last cycle read them
  bool RedrawPending_ = false;
  // The system's palette, and whether the window is setting the program's palette now.
  QPalette SystemPalette_;
  bool ApplyingPalette_ = false;
  // What the status line says while nothing else is to be said: tonight at the user's place.
  QString IdleText_;  // a resize asks for one display cycle once events settle

  QLabel* KpLabel = nullptr;
  TPaintBox* KpSignPaintBox = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* StatusPanel = nullptr;
  QPushButton* ForecastButton = nullptr;
  QPushButton* LoadDataButton = nullptr;
  QPushButton* HelpBitBtn = nullptr;
  QPushButton* MenuButton = nullptr;
  QMenu* Menu_ = nullptr;
  QAction* NightAction_ = nullptr;
  QWidget* TabFrame = nullptr;
  TTabControl* TabControl = nullptr;
  TChartView* ChartView_ = nullptr;
  TDataPanel* DataPanel_ = nullptr;
  TDownloadController* Downloads_ = nullptr;
  TNowController* Now_ = nullptr;
  TSolarWindPanel* SolarWind_ = nullptr;
  Geomag::TNowRead Feeds_;  // the real-time products as the last cycle read them
  TTrayController* Tray_ = nullptr;
  HelpUI::THelpUIForm* HelpForm_ = nullptr;
};

}  // namespace Main
