// RTime: the present instant in UTC and the local offset from UTC.
#pragma once

#include "support/DateTime.h"

namespace RTime {

// The present UTC date and time in whole seconds.
TDateTime UTCNow();
// Local time minus UTC in days, from a UTC and a local reading taken within the same second
// (at most a few repetitions; the last pair is used if the second keeps changing).
double LocalUTCOffset();
// The present local date and time, milliseconds included.
TDateTime LocalNow();

}  // namespace RTime
