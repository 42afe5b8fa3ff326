// The main window: layout, creation and destruction, commands, timer and keys.
#include "Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "AppIni.h"
#include "Debug.h"
#include "Geomag.h"
#include "HelpUI.h"
#include "RTime.h"
#include "Version.h"

namespace Main {

TMainForm* MainForm = nullptr;
int LastMouseX = 0, LastMouseY = 0;

TPaintBox::TPaintBox(QWidget* Parent, const TBitmap* Picture) : QWidget(Parent), Picture_(Picture) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Picture_->Image());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

void TPaintBox::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

bool TTabControl::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    // A tab's accelerator selects that tab; when it is already selected nothing changes, and
    // the change handler must still run.
    const int Before = currentIndex();
    const bool Taken = QTabBar::event(e);
    if (Taken && currentIndex() == Before) emit Reselected(Before);
    return Taken;
  }
  return QTabBar::event(e);
}

namespace {

// The Help button's picture: a blue disc with a white question mark, drawn for this program.
QIcon HelpIcon() {
  QPixmap Normal(16, 16);
  Normal.fill(Qt::transparent);
  {
    QPainter p(&Normal);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1E, 0x5A, 0xC8));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 14, 14);
    QFont f = QApplication::font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
  }
  QIcon Icon(Normal);
  Icon.addPixmap(QIcon(Normal).pixmap(16, 16, QIcon::Disabled), QIcon::Disabled);
  return Icon;
}

}  // namespace

TMainForm::TMainForm()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  UTCNowFn = RTime::UTCNow;
  LocalUTCOffsetFn = RTime::LocalUTCOffset;
  LocalNowFn = RTime::LocalNow;
  setObjectName(QStringLiteral("MainForm"));
  setFixedSize(689, 366);
  move(0, 0);
  Background_ = FromQColor(palette().color(QPalette::Window));
  MeasureFont_ = QApplication::font();
  MeasureFont_.setPointSize(8);

  // The pictures exist before the paint boxes that show them.
  BitMap_ = std::make_unique<TBitmap>(684, 281);
  KpSignBitmap_ = std::make_unique<TBitmap>(125, 25);

  ForecastButton = new QPushButton(QStringLiteral("&Forecast"), this);
  ForecastButton->setObjectName(QStringLiteral("ForecastButton"));
  ForecastButton->setGeometry(32, 5, 64, 25);
  LoadDataButton = new QPushButton(QStringLiteral("&Load Data"), this);
  LoadDataButton->setObjectName(QStringLiteral("LoadDataButton"));
  LoadDataButton->setGeometry(102, 5, 64, 25);
  HelpBitBtn = new QPushButton(HelpIcon(), QStringLiteral("Help"), this);
  HelpBitBtn->setObjectName(QStringLiteral("HelpBitBtn"));
  HelpBitBtn->setIconSize(QSize(16, 16));
  HelpBitBtn->setGeometry(172, 5, 64, 25);

  KpSignPaintBox = new TPaintBox(this, KpSignBitmap_.get());
  KpSignPaintBox->setObjectName(QStringLiteral("KpSignPaintBox"));
  KpSignPaintBox->setGeometry(296, 5, 125, 25);

  KpLabel = new QLabel(QStringLiteral("Local: - Kp: -"), this);
  KpLabel->setObjectName(QStringLiteral("KpLabel"));
  QFont LabelFont = QApplication::font();
  LabelFont.setPointSize(11);
  KpLabel->setFont(LabelFont);
  KpLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  KpLabel->setGeometry(436, 8, 84, 18);
  KpLabel->adjustSize();
  KpLabel->move(436, 8);

  TabFrame = new QWidget(this);
  TabFrame->setObjectName(QStringLiteral("TabFrame"));
  TabFrame->setGeometry(-1, 36, 690, 309);
  TabControl = new TTabControl(TabFrame);
  TabControl->setObjectName(QStringLiteral("TabControl"));
  TabControl->addTab(QStringLiteral("  &Detailed Forecast  "));
  TabControl->addTab(QStringLiteral("  Long &Outlook  "));
  TabControl->setDrawBase(true);
  TabControl->setGeometry(0, 0, 690, 24);
  SolarPaintBox = new TPaintBox(TabFrame, BitMap_.get());
  SolarPaintBox->setObjectName(QStringLiteral("SolarPaintBox"));
  SolarPaintBox->setGeometry(3, 24, 684, 281);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 346, 689, 20);
  StatusPanel = new QLabel(StatusBar1);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  StatusPanel->setMinimumWidth(50);
  StatusBar1->addWidget(StatusPanel, 1);
  // The age of the stored forecast, always in view at the right end.
  DataPanel = new QLabel(StatusBar1);
  DataPanel->setObjectName(QStringLiteral("DataPanel"));
  DataPanel->setContentsMargins(4, 0, 4, 0);
  StatusBar1->addPermanentWidget(DataPanel);

  setTabOrder(ForecastButton, LoadDataButton);
  setTabOrder(LoadDataButton, HelpBitBtn);
  setTabOrder(HelpBitBtn, TabControl);

  RefreshTimer = new QTimer(this);
  RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
  RefreshTimer->setSingleShot(true);
  connect(RefreshTimer, &QTimer::timeout, this, [this] { RefreshTimerTimer(); });
  RefreshMinutes = RefreshMinutesSetting(AppIni::ReadIniInteger("Network", "RefreshMinutes", 60));

  AlertTray = AppIni::ReadIniInteger("Alert", "Tray", 1) != 0;
  StormAlert.ThresholdKp = std::max(0, AppIni::ReadIniInteger("Alert", "Kp", 5));
  AlertAheadHours = std::clamp(AppIni::ReadIniInteger("Alert", "AheadHours", 24), 0, 24 * 30);
  Notifier = new TNotifier(this);
  if (AlertTray && QSystemTrayIcon::isSystemTrayAvailable()) CreateTrayIcon();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (Timer1Handler == TTimerHandler::Forecast) {
      ForecastButtonClick();
    } else {
      Timer1Timer();
    }
  });
  connect(ForecastButton, &QPushButton::clicked, this, [this] { ForecastButtonClick(); });
  connect(LoadDataButton, &QPushButton::clicked, this, [this] { LoadDataButtonClick(); });
  connect(HelpBitBtn, &QPushButton::clicked, this, [this] { HelpBitBtnClick(); });
  connect(TabControl, &QTabBar::currentChanged, this, [this] { TabControlChange(); });
  connect(TabControl, &TTabControl::Reselected, this, [this] { TabControlChange(); });
  SolarPaintBox->OnMouseMove = [this](int X, int Y) { SolarPaintBoxMouseMove(X, Y); };
  SolarPaintBox->OnMouseLeave = [this] { SolarPaintBoxMouseLeave(); };

  // Key preview: the window sees the key presses of all its controls first.
  qApp->installEventFilter(this);
  FormCreate();
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  // A download under way is abandoned: nothing more is stored, and no temporary file stays.
  Geomag::SetRetrievalCancelled(true);
  EndDownloadThread();
  Geomag::SetRetrievalCancelled(false);
  FormDestroy();
}

void TMainForm::FormCreate() {
  BitMap_->SetBrushColor(Background_);
  BitMap_->FillRect(0, 0, BitMap_->Width(), BitMap_->Height());
  BitMap_->SetPenColor(Black);
  KpSignBitmap_->SetBrushColor(Background_);
  KpSignBitmap_->FillRect(0, 0, KpSignBitmap_->Width(), KpSignBitmap_->Height());
  BuildBarBitMap();
  setWindowTitle(QStringLiteral("Auroscope"));
  StatusBarWriteln(QString::fromStdString(Version::TitleText()));
  if (AppIni::MainUILeft != -1 && AppIni::MainUITop != -1)
    move(AppIni::MainUILeft, AppIni::MainUITop);
  // The stored documents are drawn at once; the first download follows two seconds later.
  DisplayData(this);
  if (DataReady) StatusBarWriteln(QString::fromStdString(Version::TitleText()));
  Timer1->stop();
  // The automatic downloads; should the start-up download be skipped (a command given within
  // its two seconds re-arms Timer1 for the minute redraw), this one still comes.
  const int Refresh = NextRefreshDelayMs(false);
  if (Refresh >= 0) RefreshTimer->start(Refresh);
  Timer1->setInterval(2000);
  Timer1Handler = TTimerHandler::Forecast;
  Timer1->start();
}

void TMainForm::FormDestroy() {
  AppIni::MainUILeft = x();
  AppIni::MainUITop = y();
  KpSignBitmap_.reset();
  BitMap_.reset();
  BarBitMap_.reset();
}

void TMainForm::CreateTrayIcon() {
  TrayIcon = new QSystemTrayIcon(this);
  TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
  TrayMenu = new QMenu(this);
  TrayMenu->addAction(QStringLiteral("Show"), this, [this] { ShowAndRaise(); });
  TrayMenu->addAction(QStringLiteral("Forecast"), this, [this] { ForecastButtonClick(); });
  TrayMenu->addAction(QStringLiteral("Load Data"), this, [this] { LoadDataButtonClick(); });
  TrayMenu->addSeparator();
  // Quit ends the program as Alt+X does: the windows' places are saved on the way out.
  TrayMenu->addAction(QStringLiteral("Quit"), this, [] { QCoreApplication::quit(); });
  TrayIcon->setContextMenu(TrayMenu);
  connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
    if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick) ShowAndRaise();
  });
  TrayIcon->setIcon(QIcon(QPixmap::fromImage(TrayIconImage(-1))));
  TrayIcon->show();
  // Where there is a tray, its message is the fallback of a notification without a service.
  Notifier->Fallback = [this](const TNotification& n) {
    TrayIcon->showMessage(n.Summary, n.Body, QSystemTrayIcon::Warning);
  };
}

void TMainForm::ShowAndRaise() {
  showNormal();
  raise();
  activateWindow();
}

void TMainForm::StatusBarWriteln(const QString& s) {
  StatusPanel->setText(s);
  emit StatusWritten(s);
}

void TMainForm::SetTabIndexQuiet(int Index) {
  const QSignalBlocker Block(TabControl);
  TabControl->setCurrentIndex(Index);
}

namespace {
const char* const DownloadingText = "Get NOAA forecast and history data...";
}  // namespace

void TMainForm::ForecastButtonClick() {
  Timer1->stop();
  setCursor(Qt::BusyCursor);
  StatusBarWriteln(QString::fromLatin1(DownloadingText));
  if (Downloading_) {
    // One download at a time: a refresh under way becomes this command's download.
    ManualDownload_ = true;
    return;
  }
  StartDownload(true);
}

void TMainForm::RefreshTimerTimer() {
  if (!Downloading_) StartDownload(false);
}

void TMainForm::StartDownload(bool Manual) {
  EndDownloadThread();
  Downloading_ = true;
  ManualDownload_ = Manual;
  RefreshTimer->stop();
  // The worker only downloads and stores files; the day table and the widgets stay with this
  // thread, which gets the result through its event queue.
  Worker_ = std::thread([this] {
    const int Result = Geomag::GeomagData->GetInternetData();
    const Geomag::TRetrievalReport Report = Geomag::LastRetrieval;
    QMetaObject::invokeMethod(
        this, [this, Result, Report] { DownloadDone(Result, Report); }, Qt::QueuedConnection);
  });
}

void TMainForm::EndDownloadThread() {
  if (Worker_.joinable()) Worker_.join();
}

void TMainForm::DownloadDone(int Result, const Geomag::TRetrievalReport& Report) {
  EndDownloadThread();
  Downloading_ = false;
  LastReport_ = Report;
  HaveReport_ = true;
  const int Delay = NextRefreshDelayMs(Result != 0);
  if (Delay >= 0) RefreshTimer->start(Delay);
  if (ManualDownload_) {
    ManualDownload_ = false;
    if (Result != 0) {
      const QString Text = QStringLiteral("Unable to get Internet data, will use stored data");
      StatusBarWriteln(Text);
      QMessageBox Box(QMessageBox::NoIcon, QCoreApplication::applicationName(), Text,
                      QMessageBox::Ok, this);
      Box.setObjectName(QStringLiteral("DownloadFailedBox"));
      Box.exec();
    }
    DisplayData(ForecastButton);
  } else {
    // Nobody asked for a refresh: a failure only shows in the data panel, and only new
    // documents need a new chart.
    bool New = false;
    for (const auto& d : Report.Doc) New = New || d.Outcome == Geomag::TDocOutcome::New;
    if (New) {
      DisplayData(RefreshTimer);
    } else {
      UpdateDataPanel();
    }
  }
  emit DownloadFinished(Result);
}

int TMainForm::RefreshMinutesSetting(int32_t Value) {
  if (Value <= 0) return 0;
  return Value < 15 ? 15 : Value;  // SWPC's servers are not asked more often than that
}

int TMainForm::NextRefreshDelayMs(bool Failed) {
  if (RefreshMinutes <= 0) return -1;
  if (Failed) return 10 * 60 * 1000;
  // Spread over a minute, so that many copies started together do not ask at the same moment.
  std::uniform_int_distribution<int> Spread(0, 60 * 1000);
  const long long Ms = static_cast<long long>(RefreshMinutes) * 60 * 1000 + Spread(Random_);
  return static_cast<int>(std::min<long long>(Ms, INT32_MAX));
}

void TMainForm::LoadDataButtonClick() {
  Timer1->stop();
  DisplayData(LoadDataButton);
}

void TMainForm::TabControlChange() {
  Timer1->stop();
  DisplayData(TabControl);
}

void TMainForm::Timer1Timer() {
  Timer1->stop();
  DisplayData(Timer1);
}

void TMainForm::HelpBitBtnClick() {
  if (HelpUI::HelpUIForm != nullptr) {
    HelpUI::HelpUIForm->show();
    HelpUI::HelpUIForm->raise();
    HelpUI::HelpUIForm->activateWindow();
  }
  StatusBarWriteln(QString::fromStdString(Version::TitleText()));
}

void TMainForm::Timer1Setup() {
  Timer1->stop();
  const double T = DateTime::Frac(LocalNowFn());
  const double NextMinute = DateTime::Trunc(T * 24 * 60 + 1);
  auto Interval =
      static_cast<uint32_t>(DateTime::Trunc((NextMinute / 1440 - T) * 24 * 60 * 60 * 1000));
  // Rounding can give 0 at the edge of a minute; a timer of 0 would stop the minute redraw.
  if (Interval == 0) Interval = 1;
  Timer1->setInterval(static_cast<int>(Interval));
  Timer1Handler = TTimerHandler::Minute;
  Debug::DebugWriteln("TicksToNextMinute: " + std::to_string(Interval));
  if (DataReady) Timer1->start();
}

bool TMainForm::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_X && (Shift & Qt::AltModifier)) {
    QCoreApplication::quit();
    return true;
  }
  if (Key == Qt::Key_F1) {
    HelpBitBtnClick();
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
  QCoreApplication::quit();
}

}  // namespace Main
