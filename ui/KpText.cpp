/*
 * Turns Kp values into the texts SWPC prints: thirds with their notation, the activity class with
 * its storm level, and slot hours. ThirdsOrWhole brings a table value to thirds first, so that
 * KpThirdsText can take either kind.
 */
#include "ui/KpText.h"

#include "geomag/Geomag.h"
#include "ui/KpChart.h"

namespace Main {

QString KpThirdsText(int Thirds) {
  if (Thirds < 0) return QStringLiteral("-");
  // The mask drops the predicted flag, so a predicted value prints like an observed one.
  const int t = Thirds & Geomag::KpValueMask;
  if (t > 27) return QStringLiteral("-");
  // A third above a whole Kp is its "+", a third below the next one that one's "-".
  const int Whole = t / 3, Rest = t % 3;
  const QString Notation = Rest == 0   ? QStringLiteral("%1o").arg(Whole)
                           : Rest == 1 ? QStringLiteral("%1+").arg(Whole)
                                       : QStringLiteral("%1-").arg(Whole + 1);
  // Example: 14 thirds gives Whole 4, Rest 2, so "4.67 (5-)".
  return QStringLiteral("%1 (%2)").arg(QString::number(t / 3.0, 'f', 2), Notation);
}

QString KpClassText(int Kp) {
  if (Kp < 0 || Kp > 9) return QStringLiteral("-");
  const int Class = KpClassTab[Kp];
  QString Name = QString::fromLatin1(KpClassNameTab[Class]);
  if (Class == 2) Name += QStringLiteral(" G%1").arg(Kp - 4);  // SWPC's G-scale: Kp 5 is G1
  return Name;
}

QString SlotText(int TimeNdx) {
  return QStringLiteral("%1-%2 UTC")
      .arg(3 * TimeNdx, 2, 10, QLatin1Char('0'))
      .arg((3 * TimeNdx + 3) % 24, 2, 10, QLatin1Char('0'));
}

int ThirdsOrWhole(int KpValue, int ThirdsValue) {
  if (KpValue < 0) return -1;
  if (ThirdsValue >= 0) return ThirdsValue;
  // A whole Kp becomes three times its thirds, with the predicted flag kept: Kp 4 gives 12.
  return (3 * (KpValue & Geomag::KpValueMask)) | (KpValue & Geomag::KpPredicted);
}

}  // namespace Main
