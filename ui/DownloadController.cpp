#include "ui/DownloadController.h"

#include <algorithm>
#include <climits>

namespace Main {

TDownloadController::TDownloadController(QObject* Parent, const Geomag::TRetriever& Retriever,
                                         int Minutes)
    : QObject(Parent), RefreshMinutes(RefreshMinutesSetting(Minutes)), Retriever_(Retriever) {
  RefreshTimer = new QTimer(this);
  RefreshTimer->setObjectName(QStringLiteral("RefreshTimer"));
  RefreshTimer->setSingleShot(true);
  connect(RefreshTimer, &QTimer::timeout, this, [this] { Refresh(); });
}

TDownloadController::~TDownloadController() {
  Cancel_.store(true);
  Join();
}

void TDownloadController::Refresh() {
  if (!Downloading_) Start(false);
}

void TDownloadController::Join() {
  // The one place the worker is joined.
  if (Worker_.joinable()) Worker_.join();
}

void TDownloadController::Start(bool Manual) {
  if (Downloading_) {
    // One download at a time: a refresh under way becomes the command's download.
    Manual_ = Manual_ || Manual;
    return;
  }
  Join();
  Downloading_ = true;
  Manual_ = Manual;
  RefreshTimer->stop();
  // The worker only downloads and stores files; the day table and the widgets stay with the
  // window's thread, which gets the report through its event queue.
  Worker_ = std::thread([this] {
    const Geomag::TRetrievalReport Report = Retriever_.Fetch(Cancel_);
    QMetaObject::invokeMethod(
        this, [this, Report] { Done(Report); }, Qt::QueuedConnection);
  });
}

void TDownloadController::Done(const Geomag::TRetrievalReport& Report) {
  Join();
  Downloading_ = false;
  LastReport_ = Report;
  HaveReport_ = true;
  ScheduleRefresh(Report.Result != 0);
  const bool Manual = Manual_;
  Manual_ = false;
  emit Finished(Report, Manual);
}

int TDownloadController::RefreshMinutesSetting(int32_t Value) {
  if (Value <= 0) return 0;
  return Value < 15 ? 15 : Value;  // SWPC's servers are not asked more often than that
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

TNowController::TNowController(QObject* Parent, const Geomag::TRetriever& Retriever, int Minutes)
    : QObject(Parent), NowMinutes(NowMinutesSetting(Minutes)), Retriever_(Retriever) {
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("NowTimer"));
  Timer->setSingleShot(true);
  connect(Timer, &QTimer::timeout, this, [this] { Start(); });
}

TNowController::~TNowController() {
  Cancel_.store(true);
  Join();
}

void TNowController::Join() {
  if (Worker_.joinable()) Worker_.join();
}

void TNowController::Start() {
  if (Downloading_) return;
  Join();
  Downloading_ = true;
  Timer->stop();
  Worker_ = std::thread([this] {
    const Geomag::TNowReport Report = Retriever_.FetchNow(Cancel_);
    QMetaObject::invokeMethod(
        this, [this, Report] { Done(Report); }, Qt::QueuedConnection);
  });
}

void TNowController::Done(const Geomag::TNowReport& Report) {
  Join();
  Downloading_ = false;
  LastReport_ = Report;
  HaveReport_ = true;
  Schedule();
  emit Finished(Report);
}

int TNowController::NowMinutesSetting(int32_t Value) {
  if (Value <= 0) return 0;
  return Value < 5 ? 5 : Value;  // the products change every minute, but not worth more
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
