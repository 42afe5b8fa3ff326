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
  // The first form that fits, at 8 points or, before a form further down the list is taken, at
  // down to 7 (as the present Kp's label shrinks to fit).
  QFont Font = font();
  // A form's width as drawn: the blackout's parts in bold.
  const auto Width = [this](const QString& Form, QFont f) {
    int w = QFontMetrics(f).horizontalAdvance(Form);
    if (Words_.BlackoutWords.isEmpty()) return w;
    QFont Bold = f;
    Bold.setBold(true);
    for (const QString& Part : {Words_.Scales, Words_.BlackoutWords, Words_.BlackoutShort})
      if (!Part.isEmpty() && Form.contains(Part))
        w += QFontMetrics(Bold).horizontalAdvance(Part) - QFontMetrics(f).horizontalAdvance(Part);
    return w;
  };
  Shown_ = Words_.Forms.last();
  bool Found = false;
  for (const QString& Form : Words_.Forms) {
    for (double Points = 8; Points >= 7 && !Found; Points -= 0.5) {
      Font.setPointSizeF(Points);
      Found = Width(Form, Font) <= width();
    }
    if (Found) {
      Shown_ = Form;
      break;
    }
  }
  if (!Found) Font.setPointSizeF(7);
  setFont(Font);
  QString Rich = Shown_.toHtmlEscaped();
  // A blackout in the warning colour: the scales and, where the form has them, its words.
  if (!Words_.BlackoutWords.isEmpty()) {
    for (const QString& Part : {Words_.Scales, Words_.BlackoutWords, Words_.BlackoutShort}) {
      if (Part.isEmpty()) continue;
      const QString Escaped = Part.toHtmlEscaped();
      Rich.replace(Escaped, QStringLiteral("<b style=\"color:%1\">%2</b>").arg(Warning_, Escaped));
    }
  }
  setText(Rich);
}

}  // namespace Main
