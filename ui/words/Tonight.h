// Tonight at the user's place in words: when it is dark, the highest forecast Kp then, and
// whether it reaches the Kp the place needs.
#pragma once

#include <QString>
#include <functional>

#include "geomag/kp/DayTable.h"
#include "geomag/sky/Sun.h"
#include "ui/words/UserPlace.h"

namespace Main {

// "18:12–06:41" in local time (LocalOffset in days); "all night" for a polar night.
QString DarkHoursText(const Geomag::TDarkness& Dark, double LocalOffset);
// The same with each end at its own offset (OffsetAt: local time minus UTC in days at a UTC
// instant), so that a night across a daylight-saving change shows its true local times.
using TOffsetAt = std::function<double(TDateTime)>;
QString DarkHoursText(const Geomag::TDarkness& Dark, const TOffsetAt& OffsetAt);

}  // namespace Main
