// The present Kp at the top of the window: the label ("Local: 2023-10-09  19:30,  Kp: 4.67
// (5-)") and the sign (the class on its colour), both from the snapshot's one present value.
#pragma once

#include <QLabel>
#include <QObject>

#include "geomag/Kp.h"
#include "ui/chart/KpChart.h"
#include "ui/chart/PaintBox.h"
#include "ui/model/Snapshot.h"

namespace Main {

class TPresentKp : public QObject {
  Q_OBJECT
 public:
  // The label and the sign are children of Window at their designed places; Chart draws the
  // sign's picture.
  TPresentKp(QWidget* Window, TKpChart& Chart);

  // The present slot's value of the snapshot, at its local time.
  void Show(const TSnapshot& Snapshot);
  // The label and the sign for a value at a local time; without a value both say "-".
  void Show(TDateTime LocalNow, const Geomag::TKp& Kp);
  // The label runs to the window's right edge; a wide interface font steps down from 11
  // points until the whole text fits there.
  void FitLabel();

  QLabel* Label() const { return Label_; }
  TPaintBox* Sign() const { return Sign_; }

 private:
  QWidget* Window_;
  TKpChart& Chart_;
  QLabel* Label_ = nullptr;
  TPaintBox* Sign_ = nullptr;
};

}  // namespace Main
