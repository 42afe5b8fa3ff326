// The main window: layout, creation and destruction, commands, timer and keys.
#include "Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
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

TPaintBox::TPaintBox(QWidget* Parent, std::function<const TBitmap&()> Picture)
    : QWidget(Parent), Picture_(std::move(Picture)) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  // A plain copy: on a high-density screen each pixel becomes a block of whole device pixels,
  // never a blurred one.
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(0, 0, Picture_().Image());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e->position().toPoint().x(), e->position().toPoint().y());
}

void TPaintBox::leaveEvent(QEvent*) {
  // A box that opens over the window takes the pointer away without it leaving: the status
  // text (often the box's own) stays.
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr)
    return;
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
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  UTCNowFn = RTime::UTCNow;
  LocalUTCOffsetFn = RTime::LocalUTCOffset;
  LocalNowFn = RTime::LocalNow;
  setObjectName(QStringLiteral("MainForm"));
  // The designed size is the least; the window may grow and the chart grows with it.
  setMinimumSize(DesignedClient);
  resize(DesignedClient);
  move(0, 0);

  // The pictures exist before the paint boxes that show them.
  ThemeName = QString::fromStdString(AppIni::ReadIniString("Display", "Theme", "system"));
  Chart_ = std::make_unique<TKpChart>(TChartGeometry::DesignedWidth, TChartGeometry::DesignedHeight,
                                      TChartTheme::Named(ThemeName, palette()));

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

  KpSignPaintBox = new TPaintBox(this, [this]() -> const TBitmap& { return Chart_->Sign(); });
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
  SolarPaintBox = new TPaintBox(TabFrame, [this]() -> const TBitmap& { return Chart_->Picture(); });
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
  AlertKpSetting_ = std::max(-1, AppIni::ReadIniInteger("Alert", "Kp", -1));
  StormAlert.ThresholdKp = AlertKpSetting_ >= 0 ? AlertKpSetting_ : 5;
  AlertAheadHours = std::clamp(AppIni::ReadIniInteger("Alert", "AheadHours", 24), 0, 24 * 30);
  Notifier = new TNotifier(this);
  if (AlertTray && QSystemTrayIcon::isSystemTrayAvailable()) CreateTrayIcon();
  SetPlace(AppIni::ReadPlace());
  // A right click on the chart offers the user's place.
  ChartMenu = new QMenu(this);
  ChartMenu->setObjectName(QStringLiteral("ChartMenu"));
  ChartMenu->addAction(QStringLiteral("My place\u2026"), this, [this] { MyPlaceDialog(); });
  SolarPaintBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SolarPaintBox, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ChartMenu->popup(SolarPaintBox->mapToGlobal(p)); });

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // A coarse timer may fire up to 5 % early and redraw the minute that is ending.
  Timer1->setTimerType(Qt::PreciseTimer);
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
  // The chart's pictures and patterns were made with the chart (Chart_), in its background.
  setWindowTitle(QStringLiteral("Auroscope"));
  QSize Size = DesignedClient;
  if (AppIni::MainUIWidth >= DesignedClient.width() &&
      AppIni::MainUIHeight >= DesignedClient.height())
    Size = QSize(AppIni::MainUIWidth, AppIni::MainUIHeight);
  resize(Size);
  if (AppIni::MainUILeft != -1 && AppIni::MainUITop != -1 &&
      PlaceIsReachable(QRect(AppIni::MainUILeft, AppIni::MainUITop, Size.width(), Size.height())))
    move(AppIni::MainUILeft, AppIni::MainUITop);
  // The stored documents are drawn at once (the first download follows two seconds later);
  // the title text then stands in the status line unless the cycle has something to say.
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
  // A maximised window keeps the size it will come back to.
  const QRect Normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  AppIni::MainUILeft = x();
  AppIni::MainUITop = y();
  AppIni::MainUIWidth = Normal.width();
  AppIni::MainUIHeight = Normal.height();
  Chart_.reset();
}

bool TMainForm::PlaceIsReachable(const QRect& Frame) {
  // The title bar: the frame's top rows. A piece of it, wide enough to take with the pointer,
  // must lie on one of the screens.
  const QRect TitleBar(Frame.left(), Frame.top(), Frame.width(), 24);
  for (const QScreen* Screen : QGuiApplication::screens()) {
    const QRect Seen = TitleBar.intersected(Screen->availableGeometry());
    if (Seen.width() >= 40 && Seen.height() >= 8) return true;
  }
  return false;
}

void TMainForm::LayOut() {
  const int w = width(), h = height();
  TabFrame->setGeometry(-1, 36, w + 1, h - 57);
  TabControl->setGeometry(0, 0, w + 1, 24);
  SolarPaintBox->setGeometry(3, 24, w - 5, h - 85);
  StatusBar1->setGeometry(0, h - 20, w, 20);
}

void TMainForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Chart_ == nullptr || SolarPaintBox == nullptr) return;
  LayOut();
  if (Chart_->Picture().Width() == SolarPaintBox->width() &&
      Chart_->Picture().Height() == SolarPaintBox->height())
    return;
  Chart_->Resize(SolarPaintBox->width(), SolarPaintBox->height());
  // One display cycle once the resizing settles, not one per step of a drag.
  if (!RedrawPending_) {
    RedrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
      RedrawPending_ = false;
      if (Chart_ != nullptr) DisplayData(this);
    });
  }
}

void TMainForm::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // A new palette (a dark desktop switched on) recolours the chart; the night theme ignores it.
  if (e->type() == QEvent::PaletteChange && Chart_ != nullptr) SetTheme(ThemeName);
}

void TMainForm::SetTheme(const QString& Name) {
  ThemeName = Name;
  Chart_->SetTheme(TChartTheme::Named(Name, palette()));
  if (HelpUI::HelpUIForm != nullptr) HelpUI::HelpUIForm->SetNight(Chart_->Theme().IsNight);
  if (DisplayCycles > 0) DisplayData(this);
}

void TMainForm::CreateTrayIcon() {
  TrayIcon = new QSystemTrayIcon(this);
  TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
  TrayMenu = new QMenu(this);
  TrayMenu->addAction(QStringLiteral("Show"), this, [this] { ShowAndRaise(); });
  TrayMenu->addAction(QStringLiteral("Forecast"), this, [this] { ForecastButtonClick(); });
  TrayMenu->addAction(QStringLiteral("Load Data"), this, [this] { LoadDataButtonClick(); });
  TrayMenu->addAction(QStringLiteral("My place\u2026"), this, [this] { MyPlaceDialog(); });
  TrayMenu->addSeparator();
  // Quit ends the program as Alt+X does: the windows' places are saved on the way out.
  TrayMenu->addAction(QStringLiteral("Quit"), this, [this] { EndProgram(); });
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

void TMainForm::EndProgram() {
  // The help window keeps the place it was last closed at, not where the program ends.
  HelpUI::EndingProgram = true;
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
