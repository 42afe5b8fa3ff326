// The present Kp at the top of the window: the label ("Local: 2023-10-09  19:30,  Kp: 4.67
// (5-)") and the sign (the value large, with "Kp 4.67" and the class, on the class colour;
// window/PresentKpSign.h), both from the snapshot's one present value.
#pragma once

#include <QLabel>
#include <QObject>
#include <memory>

#include "geomag/kp/Kp.h"
#include "ui/chart/KpChart.h"
#include "ui/chart/PaintBox.h"
#include "ui/model/Snapshot.h"

namespace Main {

class TPresentKp : public QObject {
  Q_OBJECT
 public:
  // The label and the sign are children of Window at their designed places; the sign takes
  // Chart's colours.
  TPresentKp(QWidget* Window, TKpChart& Chart);

  // The present slot's value of the snapshot, at its local time.
  void Show(const TSnapshot& Snapshot);
  // The label and the sign for a value at a local time; without a value both say "-".
  void Show(TDateTime LocalNow, const Geomag::TKp& Kp);
  // The sign again in the chart's present colours (a new theme).
  void Redraw();
  // The label runs to the window's right edge; a wide interface font steps down from 11
  // points until the whole text fits there.
  void FitLabel();

  QLabel* Label() const { return Label_; }
  TPaintBox* Sign() const { return Sign_; }
  // The sign's picture as last drawn.
  const TBitmap& Picture() const { return *Picture_; }

 private:
  QWidget* Window_;
  TKpChart& Chart_;
  QLabel* Label_ = nullptr;
  TPaintBox* Sign_ = nullptr;
  std::unique_ptr<TBitmap> Picture_;
  Geomag::TKp Kp_;  // the value the sign shows
};

}  // namespace Main
