// The radio row: the solar flux, the A index, the X-ray class with its peak and NOAA's R, S and
// G scales in one short line under the present Kp's label, in view in every tab, with or without
// a place. It shows the first of its forms that fits (at 8 points, or down to 7 before a
// shorter form is taken); the tooltip and screen readers have every number with its age. The
// scales' part takes the theme's warning colour while the day side has a radio blackout. Hidden
// while no number is known.
#pragma once

#include <QLabel>

#include "ui/chart/ChartTheme.h"
#include "ui/model/Snapshot.h"
#include "ui/words/Radio.h"

namespace Main {

class TRadioRow : public QLabel {
  Q_OBJECT
 public:
  explicit TRadioRow(QWidget* Parent);
  void Update(const TSnapshot& Snapshot, const TChartTheme& Theme);
  const TRadioWords& Words() const { return Words_; }
  // The form shown at the present width, without markup.
  QString Shown() const { return Shown_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Fit();

  TRadioWords Words_;
  QString Warning_;  // the theme's warning colour as #rrggbb
  QString Shown_;
};

}  // namespace Main
