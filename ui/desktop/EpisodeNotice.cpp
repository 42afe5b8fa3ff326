#include "ui/desktop/EpisodeNotice.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/desktop/MessageNotice.h"
#include "ui/desktop/StormAlert.h"
#include "ui/words/MessageWords.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(EpisodeNotice)
};

// The highest message of a kind among the counting ones (the newest of equal levels: they come
// newest first); null when none.
const Geomag::TSpaceEvent* HighestOf(const std::vector<Geomag::TSpaceEvent>& Messages,
                                     bool (*OfKind)(Geomag::TMessageKind)) {
  const Geomag::TSpaceEvent* Best = nullptr;
  for (const auto& e : Messages) {
    if (OfKind(e.Kind) && (Best == nullptr || e.Level > Best->Level)) Best = &e;
  }
  return Best;
}

bool IsWatch(Geomag::TMessageKind k) { return k == Geomag::TMessageKind::Watch; }
bool IsWarning(Geomag::TMessageKind k) {
  return k == Geomag::TMessageKind::Warning || k == Geomag::TMessageKind::ExtendedWarning;
}
bool IsAlert(Geomag::TMessageKind k) {
  return k == Geomag::TMessageKind::Alert || k == Geomag::TMessageKind::ContinuedAlert;
}

}  // namespace

TNotification EpisodeNotification(const Geomag::TEpisodeContent& c, const TSnapshot& s,
                                  const Geomag::TAlertRule& Rule, const QString& Answer,
                                  const QString& PlaceName) {
  const QString Dot = QStringLiteral(" \u00B7 ");
  // The answer the window gives for tonight at the place; the storm's words without one.
  QStringList Head{Answer}, Body;
  if (c.Storm) {
    const TNotification Storm = StormNotification(*c.Storm, Rule, PlaceName, s.LocalOffset);
    if (Answer.isEmpty()) Head << Storm.Summary;
    Body << Storm.Body;
  }
  Head << KpNowWords(s.Present());
  QStringList Messages;
  if (const auto* Watch = HighestOf(c.Messages, IsWatch)) {
    Messages << WatchWords(Watch->Level);
    //: %1 the watch, as G2 watch; %2 its days, as Sat 25 Apr G2, Sun 26 Apr G1 (UTC days)
    Body << TTr::tr("%1: %2", "a watch and its days")
                .arg(WatchWords(Watch->Level), MessageNotification(*Watch, s.LocalOffset).Body);
  }
  if (const auto* Warning = HighestOf(c.Messages, IsWarning)) {
    Messages << WarningWords(Warning->Level);
    Body << MessageNotification(*Warning, s.LocalOffset).Body;
  }
  if (const auto* Alert = HighestOf(c.Messages, IsAlert)) {
    Messages << AlertWords(Alert->Level);
    Body << MessageNotification(*Alert, s.LocalOffset).Body;
  }
  if (!Messages.isEmpty()) Head << Messages.join(QStringLiteral(", "));
  Head.removeAll(QString());
  return {Head.join(Dot), Body.join(QLatin1Char('\n'))};
}

}  // namespace Main
