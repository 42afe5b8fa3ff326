// The solar wind item: the last Bz (with its direction), speed and age SWPC measured upstream of
// the Earth, in a compact form at the status bar's right end, beside the data panel, so that it
// stays in view at the least window size with or without a place. Southward Bz is highlighted
// from -10 nT down, where a storm can follow within the hour; screen readers read the whole line
// (Bt too) as its name and hear of the turn. Older than StaleMinutes it says "old". Hidden when
// never read.
#pragma once

#include <QLabel>

#include "geomag/space/NowFeed.h"
#include "ui/chart/KpChart.h"
#include "ui/model/Snapshot.h"

namespace Main {

class TSolarWindPanel : public QLabel {
  Q_OBJECT
 public:
  explicit TSolarWindPanel(QWidget* Parent);
  // Shows Wind as at the UTC instant Now (LocalOffset in days gives local times); the highlight
  // takes Theme's warning colour. Hidden when Wind has nothing.
  void Update(const Geomag::TSolarWind& Wind, TDateTime Now, double LocalOffset,
              const TChartTheme& Theme);
  // The snapshot's solar wind at its instant.
  void Update(const TSnapshot& s, const TChartTheme& Theme) {
    Update(s.Read.Feeds.Wind, s.Now, s.LocalOffset, Theme);
  }
  bool Stale() const { return Stale_; }
  bool Highlighted() const { return Highlighted_; }
  // The whole line without markup ("Solar wind (2 min ago): Bz −11.2 nT southward · Bt 14.1 nT ·
  // 612 km/s"), for tests and screen readers: the accessible name.
  QString PlainText() const { return Plain_; }
  // The compact text shown ("Bz −11.2 nT south · 612 km/s · 2 min ago"), without markup.
  QString CompactText() const { return Compact_; }
  // How often the item told screen readers that the field turned to the highlight (once per
  // turn; 0 before any).
  int Announcements() const { return Announcements_; }

  // Older than this many minutes the values are shown as old (the same limit everywhere).
  static constexpr int StaleMinutes = Geomag::NowFreshMinutes;
  // At or below this Bz (nT) the value is highlighted.
  static constexpr double StormBz = -10.0;

 private:
  bool Stale_ = false;
  bool Highlighted_ = false;
  int Announcements_ = 0;
  QString Plain_, Compact_;
};

}  // namespace Main
