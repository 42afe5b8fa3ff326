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
    State = TTr::tr("unreadable (%1)", "the reason").arg(ReasonWords(c.Read.Why));
  } else {
    const TDateTime Last = c.Read.Samples.back().Time;
    State = TTr::tr("until %1", "the last forecast hour, local")
                .arg(FormatDateTime(QStringLiteral("d mmm hh:nn"), Last + s.OffsetAt(Last)));
  }
  if (s.HaveCloudsReport && s.CloudsReport.Outcome == Geomag::TDocOutcome::Failed)
    State += TTr::tr("; last download failed: %1", "the reason").arg(ReportWords(s.CloudsReport));
  return TTr::tr("Cloud forecast (MET Norway): %1", "its state").arg(State);
}

}  // namespace Main
