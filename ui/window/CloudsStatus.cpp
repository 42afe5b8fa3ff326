#include "ui/window/CloudsStatus.h"

#include <QCoreApplication>

#include "ui/words/DateFormat.h"
#include "ui/words/Words.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(CloudsStatus)
};

}  // namespace

QString CloudsStatusLine(const TSnapshot& s) {
  const Geomag::TStoredClouds& c = s.Clouds;
  if (!s.Place.Set || (!c.Stored && !s.HaveCloudsReport)) return {};
  QString State;
  if (!c.Stored) {
    State = TTr::tr("none", "no cloud forecast");
  } else if (!c.Read.Why.Ok()) {
    //: %1 why the stored cloud forecast cannot be read
    State = TTr::tr("unreadable (%1)", "the reason").arg(ReasonWords(c.Read.Why));
  } else {
    const TDateTime Last = c.Read.Samples.back().Time;
    //: %1 the local date and time of its last hour, as 11 Oct 12:00
    State = TTr::tr("until %1", "the last forecast hour, local")
                .arg(FormatDateTime(DateTimePattern(), Last + s.OffsetAt(Last)));
  }
  if (s.HaveCloudsReport && s.CloudsReport.Outcome == Geomag::TDocOutcome::Failed)
    //: %1 why, as HTTP 404
    State += TTr::tr("; last download failed: %1", "the reason").arg(ReportWords(s.CloudsReport));
  //: %1 its state: none, unreadable (…) or until 11 Oct 12:00
  return TTr::tr("Cloud forecast (MET Norway): %1", "its state").arg(State);
}

}  // namespace Main
