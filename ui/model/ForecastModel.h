// The forecast model: owns the snapshot a display cycle shows. It alone reads the stored files
// (Reload) and the clock (Reload and Tick); the views are given the snapshot when it changes
// and keep it, so a tab change or a resize redraws without reading anything.
#pragma once

#include <QObject>

#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/model/Snapshot.h"
#include "ui/model/SnapshotBuilder.h"

namespace Main {

class TForecastModel : public QObject {
  Q_OBJECT
 public:
  // Everything given must outlive the model. The place follows the settings' "Location".
  TForecastModel(QObject* Parent, AppIni::TSettings& Settings, const TClock& Clock,
                 const Geomag::TDocumentSet& Documents);
  ~TForecastModel() override;

  // The snapshot of the last cycle (an empty one, with the instant of construction, before the
  // first Reload).
  TSnapshotPtr Snapshot() const { return Snapshot_; }
  const Geomag::TDocumentSet& Documents() const { return Documents_; }

  // Reads the stored documents and products and the clock: a new snapshot; Changed follows.
  void Reload();
  // Reads the clock only: the same documents at the new instant (the estimates follow it).
  void Tick();
  // A download's report: a download that brought something new (or any, with Reload) reloads;
  // any other only replaces the report in the snapshot (ReportsChanged).
  void SetReport(const Geomag::TRetrievalReport& Report, bool Reload = false);
  void SetNowReport(const Geomag::TNowReport& Report);
  // A cloud download's report: a new forecast reloads, any other only replaces the report.
  void SetCloudsReport(const Geomag::TDocReport& Report);
  // Takes the place the settings now hold: a new snapshot when it differs from the last one's.
  void TakePlace();

 signals:
  // A new snapshot: new files, a new instant or a new place.
  void Changed();
  // Only the reports of the last downloads are new.
  void ReportsChanged();

 private:
  void Publish(TSnapshot Next);
  // A new snapshot of the files as last read at the instant Now.
  void At(TDateTime Now);

  AppIni::TSettings& Settings_;
  const TClock& Clock_;
  const Geomag::TDocumentSet& Documents_;
  TSnapshotBuilder Builder_;  // the files and the place's clouds as last read
  void ReadClouds();
  TSnapshotPtr Snapshot_;
  int Listener_ = -1;
};

}  // namespace Main
