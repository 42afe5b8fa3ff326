#include "ui/UserPlace.h"

#include "geomag/Aurora.h"
#include "geomag/DayTable.h"
#include "ui/KpText.h"

namespace Main {

void TUserPlace::Set(const AppIni::TPlace& Place) {
  Place_ = Place;
  Thirds_ =
      Place.Set
          ? Geomag::AuroraKpThirds(Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude))
          : -1;
}

QString TUserPlace::Text(int Thirds) const {
  if (!Place_.Set) return {};
  if (Thirds_ < 0) return QStringLiteral("aurora overhead beyond Kp 9 here");
  QString Text = QStringLiteral("aurora overhead possible here from Kp ") + KpThirdsText(Thirds_);
  if (Thirds >= 0 && (Thirds & Geomag::KpValueMask) >= Thirds_)
    Text += QStringLiteral(", at this Kp");
  return Text;
}

QString TUserPlace::LineLabel() const {
  return Place_.Name.empty() ? QStringLiteral("You") : QString::fromStdString(Place_.Name);
}

}  // namespace Main
