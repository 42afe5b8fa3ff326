#include "ui/words/MessageWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "ui/words/DateFormat.h"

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

}  // namespace Main
