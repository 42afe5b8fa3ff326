// The cloud forecast's own download: on the real-time products' period, and at once when the
// clouds are switched on, the weather host changes or the place moves; only when [Weather]
// Clouds is 1, a place is set and the stored copy's stamp is not for it or has expired
// (geomag/sky/CloudRetrieval.h). Otherwise nothing is sent.
#pragma once

#include <QObject>
#include <QTimer>

#include "geomag/net/Retriever.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/download/DownloadController.h"

namespace Main {

class TCloudsController : public QObject {
  Q_OBJECT
 public:
  // Follows [Weather] Clouds and Host, the place and [Network] NowMinutes through the settings;
  // everything given must outlive the controller. The retriever's settings are renewed when the
  // weather keys change.
  TCloudsController(QObject* Parent, Geomag::TRetriever& Retriever, AppIni::TSettings& Settings,
                    const TClock& Clock, std::string DataDir);
  ~TCloudsController() override;

  // True when a download is due now (CloudsDue with the stored stamp).
  bool Due() const;
  // Starts a download when one is due and none runs; true when it started.
  bool Start();
  bool Downloading() const { return Worker_.Running(); }
  // Arms the next look: the real-time products' period (10 minutes when those are off).
  void Schedule();
  QTimer* Timer = nullptr;

 signals:
  // A download has ended (never for one that was not due).
  void Finished(const Geomag::TDocReport& Report);

 private:
  Geomag::TRetriever& Retriever_;
  AppIni::TSettings& Settings_;
  const TClock& Clock_;
  std::string DataDir_;
  int Listener_ = -1;
  TWorker<Geomag::TDocReport> Worker_;
};

}  // namespace Main
