// The window's two timers: the start's download, armed once two seconds after the window is made,
// and the minute tick, armed for the next whole local minute while stored data are shown. The
// window arms and stops them through this object; its tests read what is armed and fire a timer
// themselves (or hold both) instead of waiting for the clock or reaching into the window.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace Main {

class TWindowTimers {
 public:
  // The timers belong to Owner, which outlives this object; OnStart and OnMinute are what each
  // runs when it fires.
  TWindowTimers(QObject* Owner, std::function<void()> OnStart, std::function<void()> OnMinute)
      : Start_(new QTimer(Owner)),
        Minute_(new QTimer(Owner)),
        OnStart_(std::move(OnStart)),
        OnMinute_(std::move(OnMinute)) {
    Start_->setObjectName(QStringLiteral("StartTimer"));
    Start_->setSingleShot(true);
    Start_->setInterval(2000);
    QObject::connect(Start_, &QTimer::timeout, Owner, [this] { OnStart_(); });
    Minute_->setObjectName(QStringLiteral("MinuteTimer"));
    // A coarse timer may fire up to 5 % early and redraw the minute that is ending.
    Minute_->setTimerType(Qt::PreciseTimer);
    QObject::connect(Minute_, &QTimer::timeout, Owner, [this] { OnMinute_(); });
  }

  void ArmStart() { Start_->start(); }
  void StopStart() { Start_->stop(); }
  bool StartArmed() const { return Start_->isActive(); }
  int StartInterval() const { return Start_->interval(); }

  // Sets the minute's interval (milliseconds); Arm starts it only when asked to.
  void SetMinuteInterval(int Ms) { Minute_->setInterval(Ms); }
  void ArmMinute() { Minute_->start(); }
  void StopMinute() { Minute_->stop(); }
  bool MinuteArmed() const { return Minute_->isActive(); }
  int MinuteInterval() const { return Minute_->interval(); }
  bool MinutePrecise() const { return Minute_->timerType() == Qt::PreciseTimer; }

  // What each timer runs, now, as its firing would; and both held, for a test that runs the
  // window's cycles and downloads itself.
  void FireStart() { OnStart_(); }
  void FireMinute() { OnMinute_(); }
  void Hold() {
    Start_->stop();
    Minute_->stop();
  }

 private:
  QTimer* Start_;
  QTimer* Minute_;
  std::function<void()> OnStart_, OnMinute_;
};

}  // namespace Main
