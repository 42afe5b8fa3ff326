#include "ui/window/RadioRow.h"

#include <QFontMetrics>

#include "ui/chart/Bitmap.h"

namespace Main {

TRadioRow::TRadioRow(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("RadioRow"));
  setTextFormat(Qt::RichText);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QFont Small = font();
  Small.setPointSize(8);
  setFont(Small);
  hide();
}

void TRadioRow::Update(const TSnapshot& Snapshot, const TChartTheme& Theme) {
  Words_ = RadioWords(Snapshot.Radio(), Snapshot.Now, Snapshot.LocalOffset);
  Warning_ = ToQColor(Theme.Warning).name();
  if (!Words_.Any) {
    Shown_.clear();
    hide();
    return;
  }
  setToolTip(Words_.Whole);
  setAccessibleName(Words_.Whole);
  Fit();
  show();
}

void TRadioRow::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (Words_.Any) Fit();
}

void TRadioRow::Fit() {
  const QFontMetrics Metrics(font());
  Shown_ = Words_.Forms.last();
  for (const QString& Form : Words_.Forms) {
    if (Metrics.horizontalAdvance(Form) <= width()) {
      Shown_ = Form;
      break;
    }
  }
  QString Rich = Shown_.toHtmlEscaped();
  // A blackout in the warning colour: the scales and, where the form has them, its words.
  if (!Words_.BlackoutWords.isEmpty()) {
    for (const QString& Part : {Words_.Scales, Words_.BlackoutWords, Words_.BlackoutShort}) {
      if (Part.isEmpty()) continue;
      const QString Escaped = Part.toHtmlEscaped();
      Rich.replace(Escaped,
                   QStringLiteral("<b style=\"color:%1\">%2</b>").arg(Warning_, Escaped));
    }
  }
  setText(Rich);
}

}  // namespace Main
