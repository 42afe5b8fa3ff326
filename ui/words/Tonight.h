// Tonight at the user's place in words: when it is dark, the highest forecast Kp then, and
// whether it reaches the Kp the place needs.
#pragma once

#include <QString>
#include <functional>

#include "geomag/DayTable.h"
#include "geomag/Sun.h"
#include "ui/words/UserPlace.h"

namespace Main {

// "18:12–06:41" in local time (LocalOffset in days); "all night" for a polar night.
QString DarkHoursText(const Geomag::TDarkness& Dark, double LocalOffset);
// The same with each end at its own offset (OffsetAt: local time minus UTC in days at a UTC
// instant), so that a night across a daylight-saving change shows its true local times.
using TOffsetAt = std::function<double(TDateTime)>;
QString DarkHoursText(const Geomag::TDarkness& Dark, const TOffsetAt& OffsetAt);
// "Tonight at Edinburgh: dark 18:12–06:41 · highest forecast Kp 4.67 (5-) at 21:00–00:00 ·
// overhead needs 4.33 (4+): possible", or "…: no darkness tonight (light summer night)";
// "" without a place.
// "possible", "not expected", "no darkness", in the user's language.
QString VerdictWords(Geomag::TVerdict Verdict);

QString TonightText(const TUserPlace& Place, const Geomag::TDayTable& Table, TDateTime UTC,
                    const TOffsetAt& OffsetAt);

}  // namespace Main
