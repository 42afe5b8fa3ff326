#include "ui/window/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

namespace Main {

TElidingLabel::TElidingLabel(QWidget* Parent) : QLabel(Parent) {
  setProperty("elides", true);
  setTextFormat(Qt::PlainText);
}

QSize TElidingLabel::minimumSizeHint() const {
  return {fontMetrics().horizontalAdvance(QChar(0x2026)) + 4, QLabel::minimumSizeHint().height()};
}

bool TElidingLabel::Elided() const {
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void TElidingLabel::paintEvent(QPaintEvent* e) {
  if (!Elided()) {
    if (!TipText_.isEmpty() && toolTip() == TipText_) setToolTip(QString());
    TipText_.clear();
    QLabel::paintEvent(e);
    return;
  }
  // The whole text where the pointer can find it.
  if (toolTip() != text()) {
    TipText_ = text();
    setToolTip(TipText_);
  }
  QPainter p(this);
  const QRect r = contentsRect();
  const QString Shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
  style()->drawItemText(&p, r, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), Shown, foregroundRole());
}

}  // namespace Main
