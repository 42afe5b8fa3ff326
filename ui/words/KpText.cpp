#include "ui/words/KpText.h"

#include <QCoreApplication>
#include <QLocale>

#include "geomag/kp/DayTable.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(KpText)
};

}  // namespace

QString KpThirdsText(int Thirds) {
  if (Thirds < 0) return QStringLiteral("-");
  const int t = Thirds & Geomag::KpValueMask;
  if (t > 27) return QStringLiteral("-");
  // A third above a whole Kp is its "+", a third below the next one that one's "-".
  const int Whole = t / 3, Rest = t % 3;
  const QString Notation = Rest == 0   ? QStringLiteral("%1o").arg(Whole)
                           : Rest == 1 ? QStringLiteral("%1+").arg(Whole)
                                       : QStringLiteral("%1-").arg(Whole + 1);
  // The value in the language's number form ("4,67" in German); SWPC's notation as it stands.
  return QStringLiteral("%1 (%2)").arg(QLocale().toString(t / 3.0, 'f', 2), Notation);
}

QString KpClassText(int Kp) {
  if (Kp < 0 || Kp > 9) return QStringLiteral("-");
  // SWPC's words and G-scale (Kp 5 is G1).
  return QString::fromStdString(
      Geomag::TKp::FromThirds(3 * Kp, Geomag::TKpKind::Observed).ClassText());
}

QString KpClassLabel(int Kp) {
  const QString Name = KpClassText(Kp);
  if (Kp < 0 || Kp > 9) return Name;
  QString Word;
  const Geomag::TKpClass Class = Geomag::KpClassOf(Kp);
  switch (Class) {
    case Geomag::TKpClass::Quiet:
      Word = TTr::tr("quiet", "the activity class QUIET in the user's language");
      break;
    case Geomag::TKpClass::Unsettled:
      Word = TTr::tr("unsettled", "the activity class UNSETTLED in the user's language");
      break;
    case Geomag::TKpClass::Storm:
      Word = TTr::tr("storm", "the activity class STORM in the user's language");
      break;
  }
  // SWPC's word stands; another language's word is put beside it.
  return Word.compare(QString::fromLatin1(Geomag::KpClassNames[static_cast<int>(Class)]),
                      Qt::CaseInsensitive) == 0
             ? Name
             : QStringLiteral("%1 (%2)").arg(Name, Word);
}

QString SlotText(int TimeNdx) {
  return QStringLiteral("%1-%2 UTC")
      .arg(3 * TimeNdx, 2, 10, QLatin1Char('0'))
      .arg((3 * TimeNdx + 3) % 24, 2, 10, QLatin1Char('0'));
}

QString KindWords(Geomag::TKpKind Kind) {
  switch (Kind) {
    case Geomag::TKpKind::Predicted:
      return TTr::tr("predicted");
    case Geomag::TKpKind::Estimated:
      return TTr::tr("estimated");
    case Geomag::TKpKind::Observed:
      break;
  }
  return TTr::tr("observed");
}

}  // namespace Main
