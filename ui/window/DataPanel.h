// The data panel at the right end of the status bar: when the stored forecast was issued, its
// colour by age, and a tooltip with the three documents and the last download.
#pragma once

#include <QLabel>

#include "geomag/space/Reports.h"
#include "ui/model/Snapshot.h"
#include "ui/window/Theme.h"

namespace Main {

// How old the stored forecast is.
enum class TDataAge { Fresh, Old, Stale };

class TDataPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TDataPanel(QWidget* Parent);
  // The documents' issue times, the real-time products and the last downloads of the snapshot,
  // as at its instant.
  void Update(const TSnapshot& Snapshot);
  // How old the stored forecast is; at least Old after a failed download.
  TDataAge Age() const { return Age_; }
  // The theme whose colours mark the age (old, stale).
  void SetTheme(const TTheme& Theme) { Colours_ = Theme.Chart; }
  // "Forecast issued 8 Oct 14:30": when the stored forecast was issued, local time; "" without one.
  QString IssuedText() const { return IssuedText_; }
  // The next of SWPC's forecast times (00:30 and 12:30 UTC) after UTC.
  static TDateTime NextForecastTime(TDateTime UTC);

 private:
  TDataAge Age_ = TDataAge::Fresh;
  QString IssuedText_;
  // Issued: the three documents' issue times (UTC, 0 for none); Report: the last download's,
  // or null before the first.
  void ShowDocuments(const TDateTime (&Issued)[3], const Geomag::TRetrievalReport* Report,
                     TDateTime Now, double Offset);
  // Adds the real-time products to the tooltip: each one's newest sample and its age, or why
  // there is none, and the last download of them (Report, null before the first).
  void AddFeeds(const Geomag::TNowRead& Feeds, const Geomag::TNowReport* Report, TDateTime Now,
                double Offset);
  // Adds the aurora grid to the tooltip: its forecast time and the observation's age, or why
  // there is none, and a failure of its last download (DataPanelAurora.cpp).
  void AddAurora(const TSnapshot& Snapshot);
  // Adds SWPC's messages to the tooltip: how many stand now and when the newest was issued, or
  // why there are none, and a failed last download of them (Report, null before the first).
  void AddMessages(const TSnapshot& Snapshot, const Geomag::TNowReport* Report);

  TChartTheme Colours_;
};

}  // namespace Main
