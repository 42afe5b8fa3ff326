// Two small widgets of the main window: a paint box that shows a finished picture, and the tab
// bar of the two views.
#pragma once

#include <QTabBar>
#include <QWidget>
#include <functional>

#include "ui/chart/Bitmap.h"

namespace Main {

// A paint box: its paint handler copies a finished picture, which Picture names at each paint
// (a resize replaces it).
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  TPaintBox(QWidget* Parent, std::function<const TBitmap&()> Picture);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::function<const TBitmap&()> Picture_;
};

// Paints Image at the widget's origin as a plain copy: on a high-density screen each pixel
// becomes a block of whole device pixels, never a blurred one.
void PaintPicture(QWidget* Widget, const QImage& Image);

// A tab bar whose accelerator also reports the tab that is already selected.
class TTabControl : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;
 signals:
  void Reselected(int Index);

 protected:
  bool event(QEvent* e) override;
};

}  // namespace Main
