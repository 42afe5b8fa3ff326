#include "ui/words/MessageWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "geomag/kp/Kp.h"
#include "geomag/sky/Aurora.h"
#include "geomag/space/MessageAlert.h"
#include "ui/words/DateFormat.h"
#include "ui/words/UserPlace.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(MessageWords)
};

}  // namespace

QString WatchWords(int G) {
  if (G < 1 || G > 5) return {};
  return TTr::tr("G%1 watch", "a geomagnetic storm watch of that level").arg(G);
}

QString WarningWords(int K) {
  if (K < 0 || K > 9) return {};
  return TTr::tr("K%1 warning", "a K-index warning of that level").arg(K);
}

QString AlertWords(int K) {
  if (K < 0 || K > 9) return {};
  //: %1 the K-index reached, 4 to 9: SWPC's alert, as K6 alert
  return TTr::tr("K%1 alert", "a K-index alert of that level").arg(K);
}

QString EventKindWords(Geomag::TMessageKind Kind) {
  using Geomag::TMessageKind;
  switch (Kind) {
    case TMessageKind::Watch:
      return TTr::tr("Watch", "SWPC's message");
    case TMessageKind::Warning:
      return TTr::tr("Warning", "SWPC's message");
    case TMessageKind::ExtendedWarning:
      return TTr::tr("Extended warning", "SWPC's message");
    case TMessageKind::Alert:
      return TTr::tr("Alert", "SWPC's message");
    case TMessageKind::ContinuedAlert:
      return TTr::tr("Continued alert", "SWPC's message");
    default:
      return TTr::tr("Message", "SWPC's message");
  }
}

QString EventLevelText(const Geomag::TSpaceEvent& e) {
  if (e.Scale == Geomag::TScale::G && e.Level >= 1 && e.Level <= 5)
    return QStringLiteral("G%1").arg(e.Level);
  if (e.Scale != Geomag::TScale::K || e.Level < 0 || e.Level > 9) return {};
  const int G = Geomag::StormLevelOfK(e.Level);
  return G > 0 ? QStringLiteral("K%1 (G%2)").arg(e.Level).arg(G)
               : QStringLiteral("K%1").arg(e.Level);
}

QString EventStateWords(const Geomag::TSpaceEvent& e) {
  using Geomag::TEventState;
  const QString By = QString::fromStdString(e.By.Text());
  switch (e.State) {
    case TEventState::InForce:
      return TTr::tr("in force", "a watch, warning or alert");
    case TEventState::NotYetIssued:
      return TTr::tr("not yet issued", "a watch, warning or alert");
    case TEventState::Expired:
      return TTr::tr("expired", "a watch, warning or alert");
    case TEventState::Cancelled:
      return TTr::tr("cancelled by %1", "the cancelling message's code/serial").arg(By);
    case TEventState::Superseded:
      return TTr::tr("superseded by %1", "the newer watch's code/serial").arg(By);
    case TEventState::Extended:
      return TTr::tr("extended by %1", "the extension's code/serial").arg(By);
  }
  return {};
}

QString EventsNote(const std::vector<Geomag::TSpaceEvent>& Events, TDateTime From, TDateTime To) {
  QStringList Parts;
  const QString Watch = WatchWords(Geomag::WatchLevelOn(Events, From));
  if (!Watch.isEmpty()) Parts << Watch;
  for (const auto& e : Events) {
    const bool IsWarning =
        e.Kind == Geomag::TMessageKind::Warning || e.Kind == Geomag::TMessageKind::ExtendedWarning;
    if (!IsWarning || !e.InForce() || e.ValidTo <= From || e.ValidFrom >= To) continue;
    const QString w = WarningWords(e.Level);
    if (!w.isEmpty() && !Parts.contains(w)) Parts << w;
  }
  return Parts.join(QStringLiteral(", "));
}

QString WatchAheadText(const std::vector<Geomag::TSpaceEvent>& Events, TDateTime Now) {
  const int Today = Geomag::WatchLevelOn(Events, Now);
  if (Today > 0) return WatchWords(Today);
  const TDateTime Day = std::floor(Now);
  // A watch lists three days at most; look a little further for a late one.
  for (int d = 1; d <= 7; ++d) {
    const int G = Geomag::WatchLevelOn(Events, Day + d);
    if (G > 0)
      return TTr::tr("%1 from %2", "a watch, its first day")
          .arg(WatchWords(G), FormatDateTime(WeekdayDatePattern(), Day + d));
  }
  return {};
}

QString EventAtPlaceWords(const Geomag::TSpaceEvent& Event, const AppIni::TPlace& Place) {
  if (!Place.Set) return {};
  const int Need = Geomag::HorizonKpThirds(Place.Latitude, Place.Longitude);
  const Geomag::TEventAtPlace a = Geomag::EventAtPlace(Event, Need);
  const QString Level = EventLevelText(Event);
  if (a.Kp < 0 || Level.isEmpty()) return {};
  const bool North = Geomag::GeomagneticLatitude(Place.Latitude, Place.Longitude) >= 0;
  const QString Where =
      North ? TTr::tr("low in the north", "where aurora is seen: low on the northern horizon")
            : TTr::tr("low in the south", "where aurora is seen: low on the southern horizon");
  QString Meaning;
  if (a.Reaches && !a.Days.empty()) {
    QStringList Days;
    for (TDateTime d : a.Days) Days << FormatDateTime(QStringLiteral("ddd"), d);
    //: %1 the message's level, as G2; %2 the Kp it means, as 6; %3 low in the north or low in
    //: the south; %4 the UTC days the watch names at that level, as Fri, Sat
    Meaning = TTr::tr("%1 means Kp %2, aurora possible %3 on your nights %4")
                  .arg(Level)
                  .arg(a.Kp)
                  .arg(Where, Days.join(QStringLiteral(", ")));
  } else if (a.Reaches) {
    //: %1 the message's level, as K6; %2 the Kp it means, as 6; %3 low in the north or low in
    //: the south
    Meaning = TTr::tr("%1 means Kp %2, aurora possible %3").arg(Level).arg(a.Kp).arg(Where);
  } else {
    const QString NeedKp =
        Need < 0 ? QStringLiteral(">9")
                 : QString::fromStdString(
                       Geomag::TKp::FromThirds(Need, Geomag::TKpKind::Predicted).Notation());
    //: %1 the message's level, as G1; %2 the Kp it means, as 5; %3 the Kp the place needs, as
    //: 5+; %4 low in the north or low in the south
    Meaning = TTr::tr("%1 means Kp %2, below the Kp %3 needed %4")
                  .arg(Level)
                  .arg(a.Kp)
                  .arg(NeedKp, Where);
  }
  const QString Name = IsolatedName(QString::fromStdString(Place.Name));
  //: What a message means at the user's place without a name. %1 the meaning, as: G2 means Kp 6,
  //: aurora possible low in the north on your nights Fri, Sat
  if (Name.isEmpty()) return TTr::tr("At your place: %1").arg(Meaning);
  //: %1 the place's name; %2 what a message means there, as: G2 means Kp 6, aurora possible low
  //: in the north on your nights Fri, Sat
  return TTr::tr("At %1: %2", "a place, what a message means there").arg(Name, Meaning);
}

}  // namespace Main
