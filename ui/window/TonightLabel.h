// The tonight line: a line of its own below the chart, shown while a place is set. It starts
// with the answer and keeps it when the window is narrow: details go from the end first, then
// the answer itself is elided at its end. Screen readers and the tooltip have the whole line.
#pragma once

#include <QLabel>

#include "ui/model/Snapshot.h"
#include "ui/words/AuroraTonight.h"

namespace Main {

class TTonightLabel : public QLabel {
  Q_OBJECT
 public:
  // The line's height in the window's layout.
  static constexpr int LineHeight = 18;

  explicit TTonightLabel(QWidget* Parent);
  // The snapshot's tonight line at its place (the stored grid, the present Kp, the computer's
  // zone); hidden without a place. True when it was shown or hidden by this call.
  bool Show(const TSnapshot& Snapshot);
  const TTonightLine& Line() const { return Line_; }
  // What the label shows at its present width (text() and the accessible name hold the whole
  // line).
  QString DisplayedText() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TTonightLine Line_;
};

}  // namespace Main
