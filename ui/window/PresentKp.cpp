#include "ui/window/PresentKp.h"

#include <QApplication>

#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"

namespace Main {

TPresentKp::TPresentKp(QWidget* Window, TKpChart& Chart)
    : QObject(Window), Window_(Window), Chart_(Chart) {
  Sign_ = new TPaintBox(Window, [this]() -> const TBitmap& { return Chart_.Sign(); });
  Sign_->setObjectName(QStringLiteral("KpSignPaintBox"));
  Sign_->setGeometry(296, 5, 125, 25);

  Label_ = new QLabel(tr("Local: - Kp: -"), Window);
  Label_->setObjectName(QStringLiteral("KpLabel"));
  Label_->setAccessibleDescription(tr("Local time and the present Kp"));
  QFont LabelFont = QApplication::font();
  LabelFont.setPointSize(11);
  Label_->setFont(LabelFont);
  Label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_->setGeometry(436, 8, 84, 18);
  Label_->adjustSize();
  Label_->move(436, 8);
}

void TPresentKp::Show(const TSnapshot& Snapshot) { Show(Snapshot.LocalNow(), Snapshot.Present()); }

void TPresentKp::Show(TDateTime LocalNow, const Geomag::TKp& Kp) {
  const QString When = FormatDateTime(QStringLiteral("yyyy-mm-dd  hh:nn"), LocalNow);
  Label_->setText(QStringLiteral("    ") +
                  (Kp.Has() ? tr("Local: %1,  Kp: %2").arg(When, KpValueText(Kp))
                            : tr("Local: %1,  Kp: -").arg(When)));
  FitLabel();
  Chart_.DrawSign(Kp);
  // What the sign shows, for screen readers.
  Sign_->setAccessibleName(tr("Activity class: %1")
                               .arg(Kp.Has() ? KpClassText(Kp.Whole())
                                             : tr("none", "no activity class")));
  Sign_->update();
}

void TPresentKp::FitLabel() {
  QFont LabelFont = Label_->font();
  for (int Points = 11; Points >= 7; --Points) {
    LabelFont.setPointSize(Points);
    Label_->setFont(LabelFont);
    Label_->adjustSize();
    if (Label_->x() + Label_->width() <= Window_->width() - 2) break;
  }
}

}  // namespace Main
