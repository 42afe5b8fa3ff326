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
    return FormatDateTime(WeekdayDateTimePattern(), UTC + LocalOffset);
  };
  const QString Level = EventLevelText(e);
  switch (e.Kind) {
    case TMessageKind::Watch: {
      n.Summary =
          //: %1 the watch's level in words, as G2 watch
          TTr::tr("Geomagnetic storm watch: %1", "the watch, G2 watch").arg(WatchWords(e.Level));
      QStringList Days;
      for (const auto& d : e.Days) {
        //: %1 a watched UTC day, as Mon 5 Jan; %2 its storm level, as G2, or none
        Days << TTr::tr("%1 %2", "a watched day and its storm level")
                    .arg(FormatDateTime(WeekdayDatePattern(), d.Day),
                         d.G > 0 ? QStringLiteral("G%1").arg(d.G) : TTr::tr("none", "storm level"));
      }
      //: %1 the watched UTC days, each with its storm level, as Mon 5 Jan G2, Tue 6 Jan G1
      n.Body = TTr::tr("%1 (UTC days)", "the watch's days and levels")
                   .arg(Days.join(QStringLiteral(", ")));
      break;
    }
    case TMessageKind::Warning:
    case TMessageKind::ExtendedWarning:
      n.Summary = e.Kind == TMessageKind::Warning
                      //: %1 the K-index level with its G level, as K5 (G1)
                      ? TTr::tr("Geomagnetic %1 warning", "K5 (G1)").arg(Level)
                      //: %1 the K-index level with its G level, as K5 (G1)
                      : TTr::tr("Geomagnetic %1 warning extended", "K5 (G1)").arg(Level);
      //: %1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30
      n.Body = TTr::tr("K-index %1 expected %2 \u2013 %3 local", "level, from, to")
                   .arg(e.Level)
                   .arg(Local(e.ValidFrom), Local(e.ValidTo));
      break;
    default:
      //: %1 the K-index level with its G level, as K5 (G1)
      n.Summary = TTr::tr("Geomagnetic %1 alert", "K5 (G1)").arg(Level);
      //: %1 the K-index, 4 to 9; %2 and %3 the local start and end, as Mon 5 Jan 14:30
      n.Body = TTr::tr("K-index %1 reached %2 \u2013 %3 local", "level, from, to")
                   .arg(e.Level)
                   .arg(Local(e.ValidFrom), Local(e.ValidTo));
      break;
  }
  return n;
}

}  // namespace Main
