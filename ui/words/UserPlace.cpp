#include "ui/words/UserPlace.h"

#include <QCoreApplication>

#include "geomag/kp/DayTable.h"
#include "geomag/sky/Aurora.h"
#include "ui/words/KpText.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(UserPlace)
};

}  // namespace

QString IsolatedName(const QString& Name) {
  bool Needs = false;
  for (const QChar c : Name) {
    switch (c.direction()) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirPDF:
      case QChar::DirLRI:
      case QChar::DirRLI:
      case QChar::DirFSI:
      case QChar::DirPDI:
        Needs = true;
        break;
      default:
        break;
    }
  }
  return Needs ? QChar(0x2068) + Name + QChar(0x2069) : Name;
}

void TUserPlace::Set(const AppIni::TPlace& Place) {
  Place_ = Place;
  Thirds_ = Place.Set ? Geomag::OverheadKpThirds(Place.Latitude, Place.Longitude) : -1;
}

QString TUserPlace::Text(int Thirds) const {
  if (!Place_.Set) return {};
  if (Thirds_ < 0) return TTr::tr("aurora overhead beyond Kp 9 here");
  // Whether the bar's Kp reaches the place's is part of the one sentence.
  const QString Need = KpThirdsText(Thirds_);
  if (Thirds >= 0 && Thirds >= Thirds_)
    //: %1 the Kp at which aurora can be overhead at the place, as 4.33 (4+); the bar's Kp
    //: reaches it
    return TTr::tr("aurora overhead possible here from Kp %1, at this Kp").arg(Need);
  //: %1 the Kp at which aurora can be overhead at the place, as 4.33 (4+)
  return TTr::tr("aurora overhead possible here from Kp %1").arg(Need);
}

QString TUserPlace::NameInText() const {
  if (Place_.Name.empty()) return {};
  return IsolatedName(QString::fromStdString(Place_.Name));
}

QString TUserPlace::LineLabel() const {
  return Place_.Name.empty() ? TTr::tr("You", "the place line's label without a name")
                             : QString::fromStdString(Place_.Name);
}

}  // namespace Main
