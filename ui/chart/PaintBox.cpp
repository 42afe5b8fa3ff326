#include "ui/chart/PaintBox.h"

#include <QEvent>
#include <QPainter>

namespace Main {

TPaintBox::TPaintBox(QWidget* Parent, std::function<const TBitmap&()> Picture)
    : QWidget(Parent), Picture_(std::move(Picture)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) { PaintPicture(this, Picture_().Image()); }

void PaintPicture(QWidget* Widget, const QImage& Image) {
  QPainter p(Widget);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(0, 0, Image);
}

bool TTabControl::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    // A tab's accelerator selects that tab; when it is already selected nothing changes, and
    // the change handler must still run.
    const int Before = currentIndex();
    const bool Taken = QTabBar::event(e);
    if (Taken && currentIndex() == Before) emit Reselected(Before);
    return Taken;
  }
  return QTabBar::event(e);
}

}  // namespace Main
