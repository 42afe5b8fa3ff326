// The download controller: runs the retriever on a worker thread, keeps the automatic refresh
// timer, cancels on request, and tells the window when a download has ended.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <random>
#include <thread>

#include "geomag/net/Retriever.h"
#include "support/Settings.h"

namespace Main {

// One job at a time on a worker thread. The job gets a cancel flag; its result comes back to the
// owner's thread through the event queue. The worker is joined in one place, and cancelled and
// joined by Stop.
template <class TResult>
class TWorker {
 public:
  ~TWorker() { Stop(); }
  bool Running() const { return Running_; }
  // Runs Job(Cancel) on the worker thread, then Done(Result) on Owner's thread.
  template <class TJob, class TDone>
  void Start(QObject* Owner, TJob Job, TDone Done) {
    Join();
    Running_ = true;
    Worker_ = std::thread([this, Owner, Job, Done] {
      const TResult Result = Job(Cancel_);
      QMetaObject::invokeMethod(
          Owner,
          [this, Result, Done] {
            Join();
            Running_ = false;
            Done(Result);
          },
          Qt::QueuedConnection);
    });
  }
  // Abandons the job under way and waits for its thread.
  void Stop() {
    Cancel_.store(true);
    Join();
  }

 private:
  void Join() {
    if (Worker_.joinable()) Worker_.join();
  }
  std::thread Worker_;
  std::atomic<bool> Cancel_{false};
  bool Running_ = false;
};

class TDownloadController : public QObject {
  Q_OBJECT
 public:
  // The period follows "RefreshMinutes" of section "Network", and the retriever's servers the
  // section's hosts, whenever they change; both must outlive the controller.
  TDownloadController(QObject* Parent, Geomag::TRetriever& Retriever, AppIni::TSettings& Settings);
  // Abandons a download under way: nothing more is stored, and no temporary file stays.
  ~TDownloadController() override;

  // Starts a download on the worker thread unless one runs; Manual marks the Forecast
  // command's download (status texts, busy cursor, box), also when it takes over a refresh
  // that is already running.
  void Start(bool Manual);
  // The automatic refresh: a quiet download, skipped while one runs.
  void Refresh();
  bool Downloading() const { return Worker_.Running(); }
  bool Manual() const { return Manual_; }

  // Minutes between automatic downloads: 0 never, 1 to 14 count as 15.
  int RefreshMinutes = 60;
  // The period a RefreshMinutes setting stands for (the settings table's rule): 0 for 0 or less.
  static int RefreshMinutesSetting(int32_t Value);
  // A new period (as the settings hold it); the next automatic download is armed anew unless
  // one runs.
  void SetRefreshMinutes(int32_t Value);
  // The wait before the next automatic download: RefreshMinutes plus 0 to 60 s at random, or
  // 10 minutes after a failed download; -1 when refreshing is off.
  int NextRefreshDelayMs(bool Failed);
  // Arms the automatic refresh after a download that failed or not; off when refreshing is.
  void ScheduleRefresh(bool Failed);
  QTimer* RefreshTimer = nullptr;

  // The report of the last download that ended, if any.
  bool HaveReport() const { return HaveReport_; }
  const Geomag::TRetrievalReport& LastReport() const { return LastReport_; }

 signals:
  // A download has ended; Manual tells whether the Forecast command was waiting for it.
  void Finished(const Geomag::TRetrievalReport& Report, bool Manual);

 private:
  void Done(const Geomag::TRetrievalReport& Report);

  Geomag::TRetriever& Retriever_;
  AppIni::TSettings& Settings_;
  int Listener_ = -1;
  TWorker<Geomag::TRetrievalReport> Worker_;
  bool Manual_ = false;
  bool HaveReport_ = false;
  Geomag::TRetrievalReport LastReport_;
  std::mt19937 Random_{std::random_device{}()};
};

// The real-time products' own refresh: every NowMinutes (5 at least, 0 never) with up to 30 s
// of jitter, on a worker thread of its own, so the documents keep their own period.
class TNowController : public QObject {
  Q_OBJECT
 public:
  // The period follows "NowMinutes" of section "Network" whenever it changes.
  TNowController(QObject* Parent, const Geomag::TRetriever& Retriever, AppIni::TSettings& Settings);
  ~TNowController() override;

  // Starts a download of the products unless one runs.
  void Start();
  bool Downloading() const { return Worker_.Running(); }
  // Minutes between downloads: 0 never, 1 to 4 count as 5.
  int NowMinutes = 10;
  // The period a NowMinutes setting stands for (the settings table's rule): 0 for 0 or less.
  static int NowMinutesSetting(int32_t Value);
  // A new period (as the settings hold it), armed anew unless a download runs.
  void SetNowMinutes(int32_t Value);
  // NowMinutes plus 0 to 30 s at random; -1 when off.
  int NextDelayMs();
  // Arms the timer for the next download (or stops it when off).
  void Schedule();
  QTimer* Timer = nullptr;

  bool HaveReport() const { return HaveReport_; }
  const Geomag::TNowReport& LastReport() const { return LastReport_; }

 signals:
  void Finished(const Geomag::TNowReport& Report);

 private:
  void Done(const Geomag::TNowReport& Report);

  const Geomag::TRetriever& Retriever_;
  AppIni::TSettings& Settings_;
  int Listener_ = -1;
  TWorker<Geomag::TNowReport> Worker_;
  bool HaveReport_ = false;
  Geomag::TNowReport LastReport_;
  std::mt19937 Random_{std::random_device{}()};
};

}  // namespace Main
