// The words for what the layers below the interface report as codes: a failure's reason, a
// download's outcome, the documents' and products' names, in the user's language.
#pragma once

#include <QString>

#include "geomag/kp/Documents.h"
#include "geomag/kp/Reason.h"
#include "geomag/space/Reports.h"

namespace Main {

// "HTTP 404", "no data for 5 s", "not a 3-day forecast: markup", …
QString ReasonWords(const Geomag::TReason& Reason);
// A failed report's reasons in order: one source's reason alone ("HTTP 404"), several each with
// its source and each distinct one once ("FTP: host not found; HTTP: host not found"); ""
// when none.
QString ReportWords(const Geomag::TDocReport& Report);
// "new", "unchanged", "failed" or "not tried".
QString OutcomeWords(Geomag::TDocOutcome Outcome);
// "Daily indices", "3-day forecast", "27-day outlook".
QString DocumentWords(int Doc);
// "Real-time Kp", "3-hour Kp", "Solar wind field", "Solar wind speed".
QString FeedWords(int Feed);

}  // namespace Main
