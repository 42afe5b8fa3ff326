// A one-line label that never cuts its text: a text too long for the label ends in an ellipsis
// on screen and stands whole in the tooltip; text() and screen readers keep the whole text.
#pragma once

#include <QLabel>

namespace Main {

class TElidingLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TElidingLabel(QWidget* Parent);
  // The label may be narrower than its text.
  QSize minimumSizeHint() const override;
  // True when the text does not fit and is shown elided.
  bool Elided() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString TipText_;  // the tooltip this label set, so that one set by others stays
};

}  // namespace Main
