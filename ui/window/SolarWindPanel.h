// The solar wind panel: the last Bz, Bt and speed SWPC measured upstream of the Earth, with the
// sample's age, in the free row below the chart's plot. Southward Bz is marked, and highlighted
// from -10 nT down, where a storm can follow within the hour; screen readers hear of the turn.
// Hidden when never read.
#pragma once

#include <QLabel>

#include "geomag/NowFeed.h"
#include "ui/chart/KpChart.h"
#include "ui/model/Snapshot.h"

namespace Main {

class TSolarWindPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TSolarWindPanel(QWidget* Parent);
  // Shows Wind as at the UTC instant Now (LocalOffset in days gives local times), in the
  // theme's colours; hidden when Wind has nothing.
  void Update(const Geomag::TSolarWind& Wind, TDateTime Now, double LocalOffset,
              const TChartTheme& Theme);
  // The snapshot's solar wind at its instant.
  void Update(const TSnapshot& s, const TChartTheme& Theme) {
    Update(s.Read.Feeds.Wind, s.Now, s.LocalOffset, Theme);
  }
  // Places the panel in the row below the plot, left of the UTC clock, its text as large.
  void Place(const TChartGeometry& g);
  bool Stale() const { return Stale_; }
  bool Highlighted() const { return Highlighted_; }
  // The plain text shown (without markup), for tests and screen readers; also the accessible
  // name.
  QString PlainText() const { return Plain_; }
  // How often the panel told screen readers that the field turned to the highlight (once per
  // turn; 0 before any).
  int Announcements() const { return Announcements_; }

  // Older than this many minutes the values are shown as stale (the same limit everywhere).
  static constexpr int StaleMinutes = Geomag::NowFreshMinutes;
  // At or below this Bz (nT) the value is highlighted.
  static constexpr double StormBz = -10.0;

 private:
  bool Stale_ = false;
  bool Highlighted_ = false;
  int Announcements_ = 0;
  QString Plain_;
};

}  // namespace Main
