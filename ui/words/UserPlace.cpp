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
  return QChar(0x2068) + QString::fromStdString(Place_.Name) + QChar(0x2069);
}

QString TUserPlace::LineLabel() const {
  return Place_.Name.empty() ? TTr::tr("You", "the place line's label without a name")
                             : QString::fromStdString(Place_.Name);
}

}  // namespace Main
