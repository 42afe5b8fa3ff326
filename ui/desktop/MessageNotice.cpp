#include "ui/desktop/MessageNotice.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/words/DateFormat.h"
#include "ui/words/MessageWords.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(MessageNotice)
};

}  // namespace

TNotification MessageNotification(const Geomag::TSpaceEvent& e, double LocalOffset) {
  using Geomag::TMessageKind;
  TNotification n;
  auto Local = [LocalOffset](TDateTime UTC) {
    return FormatDateTime(QStringLiteral("ddd d mmm hh:nn"), UTC + LocalOffset);
  };
  const QString Level = EventLevelText(e);
  switch (e.Kind) {
    case TMessageKind::Watch: {
      n.Summary =
          TTr::tr("Geomagnetic storm watch: %1", "the watch, G2 watch").arg(WatchWords(e.Level));
      QStringList Days;
      for (const auto& d : e.Days) {
        Days << FormatDateTime(QStringLiteral("ddd d mmm"), d.Day) + QLatin1Char(' ') +
                    (d.G > 0 ? QStringLiteral("G%1").arg(d.G) : TTr::tr("none", "storm level"));
      }
      n.Body = TTr::tr("%1 (UTC days)", "the watch's days and levels")
                   .arg(Days.join(QStringLiteral(", ")));
      break;
    }
    case TMessageKind::Warning:
    case TMessageKind::ExtendedWarning:
      n.Summary = e.Kind == TMessageKind::Warning
                      ? TTr::tr("Geomagnetic %1 warning", "K5 (G1)").arg(Level)
                      : TTr::tr("Geomagnetic %1 warning extended", "K5 (G1)").arg(Level);
      n.Body = TTr::tr("K-index %1 expected %2 \u2013 %3 local", "level, from, to")
                   .arg(e.Level)
                   .arg(Local(e.ValidFrom), Local(e.ValidTo));
      break;
    default:
      n.Summary = TTr::tr("Geomagnetic %1 alert", "K5 (G1)").arg(Level);
      n.Body = TTr::tr("K-index %1 reached %2 \u2013 %3 local", "level, from, to")
                   .arg(e.Level)
                   .arg(Local(e.ValidFrom), Local(e.ValidTo));
      break;
  }
  return n;
}

QString MessageKey(const Geomag::TMessageId& Id) { return QString::fromStdString(Id.Text()); }

}  // namespace Main
