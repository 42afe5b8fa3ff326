// The main window: its parts and their layout, the commands, the timer and the keys. Slightly
// past the usual size: the constructor wires every part in one place, which is its job.
#include "ui/window/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include "support/Debug.h"
#include "support/Version.h"
#include "ui/window/ElidingLabel.h"
#include "ui/window/Placement.h"
#include "ui/window/WindowTheme.h"

namespace Main {

namespace {
constexpr int RadioLeft = 440;  // the radio row's start, under the present Kp's label

// The Help button's picture: a disc with a question mark (blue and white unless the theme is
// red), drawn for this program.
QIcon HelpIcon(const TChartTheme& Theme) {
  QPixmap Normal(16, 16);
  Normal.fill(Qt::transparent);
  {
    QPainter p(&Normal);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(ToQColor(Theme.HelpDisc));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 14, 14);
    QFont f = QApplication::font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ToQColor(Theme.HelpMark));
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
  }
  QIcon Icon(Normal);
  Icon.addPixmap(QIcon(Normal).pixmap(16, 16, QIcon::Disabled), QIcon::Disabled);
  return Icon;
}

}  // namespace

TMainForm::TMainForm(AppIni::TSettings& Settings, const TClock& Clock,
                     const Geomag::TDocumentSet& Documents, Geomag::TRetriever& Retriever)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      Settings_(Settings),
      Documents_(Documents),
      Retriever_(Retriever),
      Timers_(
          this, [this] { StartupDownload(); }, [this] { Timer1Timer(); }) {
  using AppIni::TKey;
  setObjectName(QStringLiteral("MainForm"));
  SystemPalette_ = QApplication::palette();
  // The designed size is the least; the window may grow and the chart grows with it.
  setMinimumSize(DesignedClient);
  resize(DesignedClient);
  move(0, 0);
  // The model reads the files and the clock; everything shown comes from its snapshots.
  Model_ = new TForecastModel(this, Settings, Clock, Documents);
  Place_.Set(Settings.Place());
  Theme_ = TTheme::From(Settings.Choice<AppIni::TThemeChoice>(),
                        Settings.Choice<AppIni::TPaletteChoice>(), SystemPalette_);

  ForecastButton = new QPushButton(tr("&Forecast", "button: download the documents now"), this);
  ForecastButton->setObjectName(QStringLiteral("ForecastButton"));
  ForecastButton->setGeometry(32, 5, 64, 25);
  ForecastButton->setToolTip(tr("Download the forecast and SWPC's real-time data now (Alt+F)"));
  LoadDataButton =
      new QPushButton(tr("&Load Data", "button: draw the stored documents again"), this);
  LoadDataButton->setObjectName(QStringLiteral("LoadDataButton"));
  LoadDataButton->setGeometry(102, 5, 64, 25);
  HelpBitBtn = new QPushButton(HelpIcon(Theme_.Chart), tr("Help", "button"), this);
  HelpBitBtn->setObjectName(QStringLiteral("HelpBitBtn"));
  HelpBitBtn->setIconSize(QSize(16, 16));
  HelpBitBtn->setGeometry(172, 5, 64, 25);
  // Every command, by keyboard too (Alt+M), in the room between Help and the sign.
  MenuButton = new QPushButton(tr("&Menu", "button"), this);
  MenuButton->setObjectName(QStringLiteral("MenuButton"));
  MenuButton->setGeometry(240, 5, 52, 25);
  // SWPC's watches, warnings and alerts (Alt+W), at the right end of the tabs' row, clear of the
  // present Kp's label.
  MessagesButton =
      new QPushButton(tr("&Watches", "button: SWPC's watches, warnings and alerts"), this);
  MessagesButton->setObjectName(QStringLiteral("MessagesButton"));

  TabFrame = new QWidget(this);
  TabFrame->setObjectName(QStringLiteral("TabFrame"));
  TabFrame->setGeometry(-1, 36, 690, 309);
  TabControl = new TTabControl(TabFrame);
  TabControl->setObjectName(QStringLiteral("TabControl"));
  TabControl->addTab(QStringLiteral("  ") + tr("&Detailed Forecast", "tab") + QStringLiteral("  "));
  TabControl->addTab(QStringLiteral("  ") + tr("Long &Outlook", "tab") + QStringLiteral("  "));
  TabControl->setDrawBase(true);
  TabControl->setGeometry(0, 0, 690, 24);
  // The chart view owns the pictures; they exist before the paint boxes that show them.
  ChartView_ = new TChartView(TabFrame, Theme_.Chart, Place_);
  ChartView_->setObjectName(QStringLiteral("SolarPaintBox"));
  ChartView_->setGeometry(3, 24, 684, 281);
  PlaceToChart();
  BuildMap();
  BuildNextHour();

  PresentKp_ = new TPresentKp(this, ChartView_->Chart());
  // The radio amateur's numbers under the present Kp's label, clear of the chart.
  Radio_ = new TRadioRow(this);
  Radio_->setGeometry(RadioLeft, 23, DesignedClient.width() - RadioLeft - 2, 13);

  // Tonight's line below the chart; without a place it is hidden and the chart keeps its room.
  Tonight_ = new TTonightLabel(this);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 346, 689, 20);
  StatusPanel = new TElidingLabel(StatusBar1);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setMinimumWidth(50);
  StatusBar1->addWidget(StatusPanel, 1);
  // Until a place is set, a hint that opens My place…: the tonight line, the place on the map
  // and the night's verdicts need one.
  PlaceHint_ = new QToolButton(StatusBar1);
  PlaceHint_->setObjectName(QStringLiteral("PlaceHint"));
  PlaceHint_->setText(tr("Set your place\u2026", "status bar: opens My place"));
  PlaceHint_->setToolTip(
      tr("Set your place to learn tonight's chance of aurora there and where to look"));
  PlaceHint_->setAutoRaise(true);
  PlaceHint_->setMaximumHeight(20);
  PlaceHint_->setHidden(Settings.Place().Set);
  connect(PlaceHint_, &QToolButton::clicked, this, [this] { MyPlaceDialog(); });
  StatusBar1->addPermanentWidget(PlaceHint_);
  // The solar wind, then the age of the stored forecast, always in view at the right end.
  SolarWind_ = new TSolarWindPanel(StatusBar1);
  StatusBar1->addPermanentWidget(SolarWind_);
  DataPanel_ = new TDataPanel(StatusBar1);
  StatusBar1->addPermanentWidget(DataPanel_);

  setTabOrder(ForecastButton, LoadDataButton);
  setTabOrder(LoadDataButton, HelpBitBtn);
  setTabOrder(HelpBitBtn, MenuButton);
  setTabOrder(MenuButton, MessagesButton);
  setTabOrder(MessagesButton, TabControl);
  setTabOrder(TabControl, ChartView_);
  setTabOrder(ChartView_, AuroraMap_);
  setTabOrder(AuroraMap_, NextHour_);

  // The download controllers report to the model; each follows its own settings.
  Downloads_ = new TDownloadController(this, Retriever, Settings);
  connect(Downloads_, &TDownloadController::Finished, this,
          [this](const Geomag::TRetrievalReport& Report, bool Manual) {
            DownloadDone(Report, Manual);
          });
  Now_ = new TNowController(this, Retriever, Settings);
  connect(Now_, &TNowController::Finished, this, [this](const Geomag::TNowReport& Report) {
    Model_->SetNowReport(Report);
    emit NowFinished();
  });
  // The clouds keep their own schedule; their reports go to the model alone.
  Clouds_ = new TCloudsController(this, Retriever, Settings, Clock, Documents.DataDir());
  connect(Clouds_, &TCloudsController::Finished, Model_, &TForecastModel::SetCloudsReport);
  Tray_ = new TTrayController(
      this, Settings, Documents.DataDir(),
      {[this] { BringToFront(); }, [this] { ForecastButtonClick(); },
       [this] { LoadDataButtonClick(); }, [this] { MyPlaceDialog(); }, [this] { EndProgram(); }});
  // The help window (its Markdown) is made when it is first asked for, after the first frame.
  if (Theme_.Dark()) ApplyWindowPalette();
  DataPanel_->SetTheme(Theme_);
  BuildMenu();
  // The theme is the window's own: it follows its settings.
  SettingsListener_ = Settings.OnChange([this](AppIni::TKey Key) {
    if (Key == AppIni::TKey::Theme || Key == AppIni::TKey::Palette) TakeTheme();
  });
  connect(Model_, &TForecastModel::Changed, this, [this] { ShowSnapshot(); });
  connect(Model_, &TForecastModel::ReportsChanged, this, [this] { UpdateDataPanel(); });

  connect(ForecastButton, &QPushButton::clicked, this, [this] { ForecastButtonClick(); });
  connect(LoadDataButton, &QPushButton::clicked, this, [this] { LoadDataButtonClick(); });
  connect(HelpBitBtn, &QPushButton::clicked, this, [this] { HelpBitBtnClick(); });
  connect(MessagesButton, &QPushButton::clicked, this, [this] { ShowMessages(); });
  connect(TabControl, &QTabBar::currentChanged, this, [this] { TabControlChange(); });
  connect(TabControl, &TTabControl::Reselected, this, [this] { TabControlChange(); });
  // The read-out while the pointer is over a bar; the idle words again when it leaves.
  connect(ChartView_, &TChartView::Readout, this,
          [this](const QString& s) { StatusBarWriteln(s.isEmpty() ? IdleText_ : s); });
  connect(ChartView_, &TChartView::PlaceRequested, this, [this] { MyPlaceDialog(); });
  // One redraw once a resize settles, not one per step of a drag.
  connect(ChartView_, &TChartView::Resized, this, [this] {
    if (RedrawPending_) return;
    RedrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
      RedrawPending_ = false;
      ShowSnapshot();
    });
  });

  // Key preview: the window sees the key presses of all its controls first.
  qApp->installEventFilter(this);
  FormCreate();
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  Settings_.RemoveListener(SettingsListener_);
  // The program's palette goes back to the system's with the window.
  if (QApplication::palette() != SystemPalette_) {
    ApplyingPalette_ = true;
    QApplication::setPalette(SystemPalette_);
  }
  // The download controller (a child) abandons a download under way when it goes.
  FormDestroy();
}

void TMainForm::FormCreate() {
  using AppIni::TKey;
  setWindowTitle(QStringLiteral("Auroscope"));
  QSize Size = DesignedClient;
  const int Width = Settings_.Int(TKey::MainUIWidth), Height = Settings_.Int(TKey::MainUIHeight);
  const int Left = Settings_.Int(TKey::MainUILeft), Top = Settings_.Int(TKey::MainUITop);
  // A saved size is used only where it fits: a huge one (a damaged or hostile file) would make
  // a window the system cannot draw, and the file would keep it for every start.
  const QPoint At = Left != -1 && Top != -1 ? QPoint(Left, Top) : QPoint(0, 0);
  if (Width >= DesignedClient.width() && Height >= DesignedClient.height() &&
      SizeFitsScreen(QSize(Width, Height), At))
    Size = QSize(Width, Height);
  resize(Size);
  if (Left != -1 && Top != -1 && PlaceIsReachable(QRect(Left, Top, Size.width(), Size.height())))
    move(Left, Top);
  // The stored documents are drawn at once (the first download follows two seconds later);
  // the title text then stands in the status line unless the cycle has something to say.
  DisplayData();
  if (DataReady_) StatusBarWriteln(QString::fromStdString(Version::TitleText()));
  // The automatic downloads after the start's own; the real-time products come with the start's
  // download and then every NowMinutes.
  Downloads_->ScheduleRefresh(false);
  Now_->Schedule();
  Timers_.ArmStart();
}

void TMainForm::FormDestroy() {
  using AppIni::TKey;
  // A maximised window keeps the size it will come back to.
  const QRect Normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  Settings_.Set(TKey::MainUILeft, x());
  Settings_.Set(TKey::MainUITop, y());
  // The help window's place is written with the main window's, even when it never moved.
  Settings_.Set(TKey::HelpUILeft, Settings_.Int(TKey::HelpUILeft));
  Settings_.Set(TKey::HelpUITop, Settings_.Int(TKey::HelpUITop));
  Settings_.Set(TKey::MainUIWidth, Normal.width());
  Settings_.Set(TKey::MainUIHeight, Normal.height());
  // Written once a window has been maximised, so that older files keep their text.
  if (isMaximized() || Settings_.Has(TKey::MainUIMaximized))
    Settings_.Set(TKey::MainUIMaximized, isMaximized() ? 1 : 0);
}

namespace {
constexpr int MessagesWidth = 88;  // the Watches button's place at the end of the tabs' row
}  // namespace

void TMainForm::LayOut() {
  // The designed places are offsets of a pixel or two that a layout does not give; the chart
  // view and the status bar follow the window's size.
  const int w = width(), h = height();
  const int Line = Tonight_->isHidden() ? 0 : TTonightLabel::LineHeight;
  TabFrame->setGeometry(-1, 36, w + 1, h - 57 - Line);
  TabControl->setGeometry(0, 0, w + 1 - MessagesWidth, 24);
  ChartView_->setGeometry(3, 24, w - 5, h - 85 - Line);
  AuroraMap_->setGeometry(ChartView_->geometry());
  NextHour_->setGeometry(ChartView_->geometry());
  Tonight_->setGeometry(4, h - 20 - Line, w - 8, Line);
  StatusBar1->setGeometry(0, h - 20, w, 20);
  MessagesButton->setGeometry(w - MessagesWidth + 2, 37, MessagesWidth - 4, 22);
  Radio_->setGeometry(RadioLeft, 23, w - RadioLeft - 2, 13);
  MessagesButton->raise();
}

void TMainForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (ChartView_ != nullptr) LayOut();
}

void TMainForm::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // A new palette (a dark desktop switched on) recolours the chart; the dark themes set the
  // window's palette themselves and ignore it.
  if (e->type() == QEvent::PaletteChange && ChartView_ != nullptr && !ApplyingPalette_ &&
      !Theme_.Dark()) {
    SystemPalette_ = QApplication::palette();
    TakeTheme();
  }
}

void TMainForm::ApplyWindowPalette() {
  // The whole program dark (or red) at night: every window, dialog and box takes the
  // application's palette.
  ApplyingPalette_ = true;
  QApplication::setPalette(Theme_.Window);
  ApplyingPalette_ = false;
  HelpBitBtn->setIcon(HelpIcon(Theme_.Chart));
  DataPanel_->SetTheme(Theme_);
  if (HelpForm_ != nullptr) HelpForm_->SetNight(Theme_.Chart.IsNight);
}

void TMainForm::TakeTheme() {
  Theme_ = TTheme::From(Settings_.Choice<AppIni::TThemeChoice>(),
                        Settings_.Choice<AppIni::TPaletteChoice>(), SystemPalette_);
  ChartView_->Chart().SetTheme(Theme_.Chart);
  PresentKp_->Redraw();
  ApplyWindowPalette();
  if (NightAction_ != nullptr) NightAction_->setChecked(Theme_.Chart.IsNight);
  if (DisplayCycles > 0) ShowSnapshot();
}

QString TMainForm::DownloadingText() { return tr("Get NOAA forecast and history data..."); }

void TMainForm::StatusBarWriteln(const QString& s) {
  StatusPanel->setText(s);
  emit StatusWritten(s);
}

void TMainForm::SetViewQuiet(TView View) {
  const QSignalBlocker Block(TabControl);
  TabControl->setCurrentIndex(static_cast<int>(View));
  ChartView_->SetView(View);
}

void TMainForm::ForecastButtonClick() {
  // A Forecast command within the first two seconds is the start's download.
  Timers_.Hold();
  setCursor(Qt::BusyCursor);
  StatusBarWriteln(DownloadingText());
  Downloads_->Start(true);
  if (Now_->NowMinutes > 0) Now_->Start();
  Clouds_->Start();
}

void TMainForm::DownloadDone(const Geomag::TRetrievalReport& Report, bool Manual) {
  const int Done = ++ReportsDone_;
  if (Manual && !FailureBoxOpen_) {
    bool Retry = false;
    if (Report.Result != 0) {
      FailureBoxOpen_ = true;
      Retry = DownloadFailedBox(Report);
      FailureBoxOpen_ = false;
    }
    // The Forecast command always ends in a fresh cycle, also when nothing came; a download
    // that ended while the box was open has already shown its newer report.
    if (Done == ReportsDone_) Model_->SetReport(Report, true);
    if (Retry) ForecastButtonClick();
  } else {
    // Nobody asked for a refresh: a failure only shows in the data panel, and only new
    // documents make a new cycle. A Forecast command given while the failure box is open
    // opens no second box: its result shows in the status line and the data panel.
    Model_->SetReport(Report, Manual);
    if (Manual && Report.Result != 0) StatusBarWriteln(DownloadFailedText(Report));
  }
  emit DownloadFinished(Report.Result);
}

void TMainForm::StartupDownload() {
  // Nobody asked for this download while stored data are shown: like a refresh, it shows no
  // box and no busy cursor, and a failure shows in the data panel. With nothing to show it is
  // the Forecast command, whose box says what happened and offers to try again.
  Timers_.StopStart();
  if (!DataReady_) {
    ForecastButtonClick();
    return;
  }
  Downloads_->Start(false);
  if (Now_->NowMinutes > 0) Now_->Start();
  Clouds_->Start();
  Timer1Setup();
}

void TMainForm::LoadDataButtonClick() {
  Timers_.StopMinute();
  DisplayData();
}

void TMainForm::TabControlChange() {
  // The other view of the snapshot the window has: nothing is read.
  Timers_.StopMinute();
  ShowSnapshot();
}

void TMainForm::Timer1Timer() {
  // The minute: the same documents at the new instant.
  Timers_.StopMinute();
  Model_->Tick();
}

void TMainForm::HelpBitBtnClick() {
  HelpUI::THelpUIForm& Help = HelpForm();
  Help.show();
  Help.raise();
  Help.activateWindow();
  StatusBarWriteln(QString::fromStdString(Version::TitleText()));
}

void TMainForm::Timer1Setup() {
  Timers_.StopMinute();
  const double T = DateTime::Frac(Model_->Snapshot()->LocalNow());
  const double NextMinute = DateTime::Trunc(T * 24 * 60 + 1);
  auto Interval =
      static_cast<uint32_t>(DateTime::Trunc((NextMinute / 1440 - T) * 24 * 60 * 60 * 1000));
  // Rounding can give 0 at the edge of a minute; a timer of 0 would stop the minute redraw.
  if (Interval == 0) Interval = 1;
  Timers_.SetMinuteInterval(static_cast<int>(Interval));
  Debug::DebugWriteln("TicksToNextMinute: " + std::to_string(Interval));
  if (DataReady_) Timers_.ArmMinute();
}

HelpUI::THelpUIForm& TMainForm::HelpForm() {
  if (HelpForm_ == nullptr) {
    HelpForm_ = new HelpUI::THelpUIForm(this, Settings_);
    HelpForm_->SetNight(Theme_.Chart.IsNight);
  }
  return *HelpForm_;
}

void TMainForm::EndProgram() {
  // The help window keeps the place it was last closed at, not where the program ends.
  if (HelpForm_ != nullptr) HelpForm_->EndingProgram = true;
  QCoreApplication::quit();
}

bool TMainForm::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_X && (Shift & Qt::AltModifier)) {
    EndProgram();
    return true;
  }
  if (Key == Qt::Key_F1) {
    HelpBitBtnClick();
    return true;
  }
  const Qt::KeyboardModifiers Mods =
      Shift & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (Key == Qt::Key_N && Mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    ToggleNightTheme();
    return true;
  }
  if (Key == Qt::Key_Comma && Mods == Qt::ControlModifier) {
    PreferencesDialog();
    return true;
  }
  return false;
}

bool TMainForm::eventFilter(QObject* Watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    // The key presses of this window and all its controls; a key taken here does not travel
    // on, so a press that bubbles up to the parents is seen only once.
    auto* w = qobject_cast<QWidget*>(Watched);
    if (w != nullptr && w->window() == this) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (FormKeyDown(k->key(), k->modifiers())) return true;
    }
  }
  return QWidget::eventFilter(Watched, e);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  // Closing the main window ends the event loop, even while the help window is open.
  e->accept();
  EndProgram();
}

}  // namespace Main
