#include "ui/window/PresentKp.h"

#include <QApplication>

#include "ui/window/PresentKpSign.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"

namespace Main {

TPresentKp::TPresentKp(QWidget* Window, TKpChart& Chart)
    : QObject(Window),
      Window_(Window),
      Chart_(Chart),
      Picture_(std::make_unique<TBitmap>(KpSignWidth, KpSignHeight)) {
  DrawKpSign(*Picture_, Geomag::TKp(), Chart_.Theme());
  Sign_ = new TPaintBox(Window, [this]() -> const TBitmap& { return *Picture_; });
  Sign_->setObjectName(QStringLiteral("KpSignPaintBox"));
  Sign_->setGeometry(296, 1, KpSignWidth, KpSignHeight);

  Label_ = new QLabel(tr("Local: - Kp: -"), Window);
  Label_->setObjectName(QStringLiteral("KpLabel"));
  Label_->setAccessibleDescription(tr("Local time and the present Kp"));
  QFont LabelFont = QApplication::font();
  LabelFont.setPointSize(11);
  Label_->setFont(LabelFont);
  Label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label_->setGeometry(440, 8, 84, 18);
  Label_->adjustSize();
  Label_->move(440, 8);
}

void TPresentKp::Show(const TSnapshot& Snapshot) { Show(Snapshot.LocalNow(), Snapshot.Present()); }

void TPresentKp::Show(TDateTime LocalNow, const Geomag::TKp& Kp) {
  const QString When = FormatDateTime(QStringLiteral("yyyy-mm-dd  hh:nn"), LocalNow);
  //: %1 the local date and time, as 2023-10-09  14:40; %2 the present Kp, as 6.33 (6+)
  Label_->setText(QStringLiteral("    ") +
                  (Kp.Has() ? tr("Local: %1,  Kp: %2").arg(When, KpValueText(Kp))
                            //: %1 the local date and time, as 2023-10-09  14:40
                            : tr("Local: %1,  Kp: -").arg(When)));
  FitLabel();
  Kp_ = Kp;
  DrawKpSign(*Picture_, Kp, Chart_.Theme());
  // What the sign shows, for screen readers: the value in both notations and the class.
  //: %1 the Kp in SWPC's notation, as 6+; %2 the value, as 6.33; %3 SWPC's class, with the
  //: user's word beside it in another language, as STORM G2
  Sign_->setAccessibleName(Kp.Has()
                               ? tr("Present Kp %1 (%2), activity class %3", "6+, 6.33, STORM G2")
                                     .arg(QString::fromStdString(Kp.Notation()), KpNumberText(Kp),
                                          KpClassLabel(Kp.Whole()))
                               : tr("Present Kp: none", "no value"));
  Sign_->update();
}

void TPresentKp::Redraw() {
  DrawKpSign(*Picture_, Kp_, Chart_.Theme());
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
