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

QString KpNumberText(const Geomag::TKp& Kp) {
  if (!Kp.Has()) return QStringLiteral("-");
  // The value in the language's number form ("4,67" in German).
  return QLocale().toString(Kp.Thirds() / 3.0, 'f', 2);
}

QString KpValueText(const Geomag::TKp& Kp) {
  if (!Kp.Has()) return QStringLiteral("-");
  // SWPC's notation as it stands beside the number.
  return QStringLiteral("%1 (%2)").arg(KpNumberText(Kp), QString::fromStdString(Kp.Notation()));
}

QString KpThirdsText(int Thirds) {
  if (Thirds < 0) return QStringLiteral("-");
  return KpValueText(
      Geomag::TKp::FromThirds(Thirds & Geomag::KpValueMask, Geomag::TKpKind::Observed));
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
  return QString::fromStdString(Geomag::TSlot{0, TimeNdx}.HoursText()) + QStringLiteral(" UTC");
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
