#include "ui/window/TonightLabel.h"

#include <QPainter>
#include <QStyle>

#include "ui/words/Sky.h"

namespace Main {

TTonightLabel::TTonightLabel(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("TonightLine"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  hide();
}

bool TTonightLabel::Show(const TSnapshot& s) {
  Line_ = TonightLine(s.Place, s.Table(), s.Read.Aurora.get(), s.Present(), s.Now,
                      TZoneWords{s.Zone, s.LocalOffset});
  // With the cloud forecast asked for and stored, the sky's verdict leads.
  if (s.Clouds.Stored)
    PutSkyFirst(Line_, TonightSky(s.Place, s.Table(), s.Clouds.Read.Samples, s.AuroraGrid(), s.Now),
                [&s](TDateTime UTC) { return s.OffsetAt(UTC); });
  const QString Text = Line_.Text();
  setText(Text);
  setAccessibleName(Text);
  setToolTip(Text);
  const bool Wanted = !Line_.Answer.isEmpty();
  if (Wanted == !isHidden()) {
    update();
    return false;
  }
  setVisible(Wanted);
  return true;
}

QString TTonightLabel::DisplayedText() const {
  const int Room = contentsRect().width();
  const QFontMetrics Metrics = fontMetrics();
  // As many details as fit, dropped from the end; the answer alone is elided at its end.
  for (int Count = static_cast<int>(Line_.Details.size()); Count >= 0; --Count) {
    const QString Text = Line_.Text(Count);
    if (Metrics.horizontalAdvance(Text) <= Room) return Text;
  }
  return Metrics.elidedText(Line_.Answer, Qt::ElideRight, Room);
}

void TTonightLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  style()->drawItemText(&p, contentsRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                        palette(), isEnabled(), DisplayedText(), foregroundRole());
}

}  // namespace Main
