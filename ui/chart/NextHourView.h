// The next hour's tab: when the wind now measured reaches Earth, how strongly it couples, the
// auroral power now, and a small plot of Bz, speed and coupling by arrival time from six hours
// ago to the last arrival known. The keys move a cursor along the plot (Left and Right by five
// minutes, Page Up and Page Down by an hour, Home and End); screen readers hear the lines and
// the point under the cursor. Drawn in the theme's roles.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/chart/ChartTheme.h"
#include "ui/model/Snapshot.h"

namespace Main {

// The lines above the plot, in order: the arrival, the measurement, the coupling, the power;
// or one line that says the product is missing.
QStringList NextHourLines(const TSnapshot& Snapshot);

class TNextHourView : public QWidget {
  Q_OBJECT
 public:
  TNextHourView(QWidget* Parent, const TChartTheme& Theme);

  void Show(TSnapshotPtr Snapshot);
  void SetTheme(const TChartTheme& Theme);
  // The trend's point under the cursor; -1 without points. The cursor starts at the newest
  // arrival not after the snapshot's instant.
  int Cursor() const { return Cursor_; }
  // The point under the cursor in words ("" without one).
  QString CursorWords() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void MoveCursor(int To);
  void Describe();

  TChartTheme Theme_;
  TSnapshotPtr Snapshot_;
  int Cursor_ = -1;
};

}  // namespace Main
