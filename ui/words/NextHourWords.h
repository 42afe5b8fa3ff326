// The next hour in words: when the measured wind reaches Earth, how strongly it couples, the
// auroral power now, and a point of the trend; for the window, the tray, the notification and
// the panels alike.
#pragma once

#include <QString>

#include "geomag/space/LookNow.h"
#include "geomag/space/NextHour.h"
#include "geomag/space/NowFeed.h"
#include "support/DateTime.h"

namespace Main {

// A signed value with the typographic minus, as "−12.0".
QString SignedNumber(double Value, int Decimals);
// "low", "moderate", "high", "very high" in the user's language.
QString CouplingLevelWords(Geomag::TCouplingLevel Level);
// "26.7 (very high)".
QString CouplingWords(double Coupling);
// The arrival as local clock time, "21:48"; LocalOffset in days.
QString ArrivalClock(TDateTime ArrivesUTC, double LocalOffset);
// "Bz −12.0 nT reaches Earth at 21:48, in 37 min"; "Bz −12.0 nT arrived at 21:48" once past.
QString ArrivalLine(const Geomag::TNextHour& Next, TDateTime Now, double LocalOffset);
// "By 8.0 nT · Bz −12.0 nT · 600 km/s · measured 2 min ago".
QString MeasuredLine(const Geomag::TNextHour& Next, TDateTime Now);
// "Coupling 26.7 (very high)".
QString CouplingLine(const Geomag::TNextHour& Next);
// "Auroral power 52 GW north · 40 GW south (19:50)": the user's hemisphere first (South true
// for a place in the southern hemisphere); the observation in local time.
QString PowerLine(const Geomag::TNextHour& Next, bool South, double LocalOffset);
// The power of the user's hemisphere, "52 GW"; empty without one.
QString PowerHere(const Geomag::TNextHour& Next, bool South);
// A point of the trend, for screen readers: "21:48: Bz −12.0 nT, 600 km/s, coupling 26.7
// (very high)".
QString TrendPointWords(const Geomag::TTrendPoint& Point, double LocalOffset);
// The "look now" notice: its summary and body.
QString LookNowSummary(const Geomag::TLookNowStretch& Stretch, TDateTime Now, double LocalOffset);
QString LookNowBody(const Geomag::TLookNowStretch& Stretch, TDateTime Now, double LocalOffset);

}  // namespace Main
