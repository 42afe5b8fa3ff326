#include "ui/download/DownloadController.h"

#include <algorithm>
#include <climits>

#include "support/Settings.h"

namespace Main {

TDownloadController::TDownloadController(QObject* Parent, Geomag::TRetriever& Retriever,
                                         AppIni::TSettings& Settings)
    : QObject(Parent),
      RefreshMinutes(RefreshMinutesSetting(Settings.Int(AppIni::TKey::RefreshMinutes))),
      Retriever_(Retriever),
      Settings_(Settings) {
  RefreshTimer = new QTimer(this);
  RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
  RefreshTimer->setSingleShot(true);
  connect(RefreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
  Listener_ = Settings_.OnChange([this](AppIni::TKey Key) {
    using AppIni::TKey;
    if (Key == TKey::RefreshMinutes) SetRefreshMinutes(Settings_.Int(Key));
    // The next download goes to the new servers; one under way keeps the ones it began with.
    if (Key == TKey::HttpHost || Key == TKey::FtpHost || Key == TKey::FtpPassword ||
        Key == TKey::GfzHost)
      Retriever_.SetSettings(Geomag::TRetrievalSettings::From(Settings_));
  });
}

TDownloadController::~TDownloadController() {
  Settings_.RemoveListener(Listener_);
  Worker_.Stop();
}

void TDownloadController::SetRefreshMinutes(int32_t Value) {
  RefreshMinutes = RefreshMinutesSetting(Value);
  if (!Downloading()) {
    RefreshTimer->stop();
    ScheduleRefresh(false);
  }
}

void TDownloadController::Refresh() {
  if (!Downloading()) Start(false);
}

void TDownloadController::Start(bool Manual) {
  if (Downloading()) {
    // One download at a time: a refresh under way becomes the command's download.
    Manual_ = Manual_ || Manual;
    return;
  }
  Manual_ = Manual;
  RefreshTimer->stop();
  // The worker only downloads and stores files; the day table and the widgets stay with the
  // window's thread, which gets the report through its event queue.
  Worker_.Start(
      this, [this](const std::atomic<bool>& Cancel) { return Retriever_.Fetch(Cancel); },
      [this](const Geomag::TRetrievalReport& Report) { Done(Report); });
}

void TDownloadController::Done(const Geomag::TRetrievalReport& Report) {
  LastReport_ = Report;
  HaveReport_ = true;
  ScheduleRefresh(Report.Result != 0);
  const bool Manual = Manual_;
  Manual_ = false;
  emit Finished(Report, Manual);
}

int TDownloadController::RefreshMinutesSetting(int32_t Value) {
  return AppIni::EffectiveMinutes(AppIni::TKey::RefreshMinutes, Value);
}

namespace {

// Minutes as milliseconds plus 0 to SpreadMs at random, so that many copies started together
// do not ask at the same moment.
int SpreadDelayMs(int Minutes, int SpreadMs, std::mt19937& Random) {
  std::uniform_int_distribution<int> Spread(0, SpreadMs);
  const long long Ms = static_cast<long long>(Minutes) * 60 * 1000 + Spread(Random);
  return static_cast<int>(std::min<long long>(Ms, INT32_MAX));
}

}  // namespace

int TDownloadController::NextRefreshDelayMs(bool Failed) {
  if (RefreshMinutes <= 0) return -1;
  if (Failed) return 10 * 60 * 1000;
  return SpreadDelayMs(RefreshMinutes, 60 * 1000, Random_);
}

void TDownloadController::ScheduleRefresh(bool Failed) {
  const int Delay = NextRefreshDelayMs(Failed);
  if (Delay >= 0) RefreshTimer->start(Delay);
}

TNowController::TNowController(QObject* Parent, const Geomag::TRetriever& Retriever,
                               AppIni::TSettings& Settings)
    : QObject(Parent),
      NowMinutes(NowMinutesSetting(Settings.Int(AppIni::TKey::NowMinutes))),
      Retriever_(Retriever),
      Settings_(Settings) {
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("NowTimer"));
  Timer->setSingleShot(true);
  connect(Timer, &QTimer::timeout, this, [this] { Start(); });
  Listener_ = Settings_.OnChange([this](AppIni::TKey Key) {
    if (Key == AppIni::TKey::NowMinutes) SetNowMinutes(Settings_.Int(Key));
  });
}

TNowController::~TNowController() {
  Settings_.RemoveListener(Listener_);
  Worker_.Stop();
}

void TNowController::SetNowMinutes(int32_t Value) {
  NowMinutes = NowMinutesSetting(Value);
  if (!Downloading()) Schedule();
}

void TNowController::Start() {
  if (Downloading()) return;
  Timer->stop();
  Worker_.Start(
      this, [this](const std::atomic<bool>& Cancel) { return Retriever_.FetchNow(Cancel); },
      [this](const Geomag::TNowReport& Report) { Done(Report); });
}

void TNowController::Done(const Geomag::TNowReport& Report) {
  LastReport_ = Report;
  HaveReport_ = true;
  Schedule();
  emit Finished(Report);
}

int TNowController::NowMinutesSetting(int32_t Value) {
  return AppIni::EffectiveMinutes(AppIni::TKey::NowMinutes, Value);
}

int TNowController::NextDelayMs() {
  if (NowMinutes <= 0) return -1;
  return SpreadDelayMs(NowMinutes, 30 * 1000, Random_);
}

void TNowController::Schedule() {
  const int Delay = NextDelayMs();
  if (Delay >= 0) {
    Timer->start(Delay);
  } else {
    Timer->stop();
  }
}

}  // namespace Main
