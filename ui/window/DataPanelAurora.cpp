// The data panel's line for the aurora grid: stored and read like the real-time products, and
// a failed download said here alone (the grid stored before stays in use).
#include <QStringList>
#include <algorithm>

#include "ui/window/DataPanel.h"
#include "ui/words/DateFormat.h"
#include "ui/words/Words.h"

namespace Main {

void TDataPanel::AddAurora(const TSnapshot& s) {
  const Geomag::TAuroraGridRead* Grid = s.Read.Aurora.get();
  const bool Stored = Grid != nullptr && Grid->Stored;
  // Nothing to say before the grid is stored or asked for.
  if (!Stored && !s.HaveNowReport) return;
  QString State;
  if (!Stored) {
    State = tr("none", "no aurora grid");
  } else if (!Grid->Ok()) {
    //: %1 why the stored product cannot be read, as not JSON
    State = tr("unreadable (%1)").arg(ReasonWords(Grid->Why));
  } else {
    const QString Pattern = DateTimePattern();
    //: %1 the local date and time the grid forecasts, as 17 Dec 21:30; %2 how long ago its
    //: observation was made, as 20 min ago
    State = tr("forecast for %1, observation %2",
               "%1 the grid's forecast time, %2 the observation's age (\"20 min old\")")
                .arg(FormatDateTime(Pattern, Grid->Grid.ForecastTime + s.LocalOffset),
                     AgoWords(AgeMinutes(Grid->Grid.ObservationTime, s.Now)));
    //: After the aurora grid's times: observed over 90 minutes ago, so no verdict uses it
    if (s.FreshAuroraGrid() == nullptr) State += tr("; old, not used for tonight");
  }
  if (s.HaveNowReport && s.NowReport.Aurora.Outcome == Geomag::TDocOutcome::Failed)
    //: %1 why, as HTTP 404
    State += tr("; last download failed: %1").arg(ReportWords(s.NowReport.Aurora));
  setToolTip(toolTip() + QLatin1Char('\n') +
             //: %1 Aurora grid; %2 its state
             tr("%1: %2", "the aurora grid: its state").arg(tr("Aurora grid"), State));
  setAccessibleDescription(toolTip());
}

}  // namespace Main
