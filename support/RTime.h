// RTime: the present instant in UTC and the local offset from UTC.
#pragma once

#include <string>

#include "support/DateTime.h"

namespace RTime {

// The present UTC date and time in whole seconds.
TDateTime UTCNow();
// Local time minus UTC in days, from a UTC and a local reading taken within the same second
// (at most a few repetitions; the last pair is used if the second keeps changing).
double LocalUTCOffset();
// Local time minus UTC in days at the UTC instant UTC, by the zone's rules then (a
// daylight-saving change between now and then counts).
double LocalUTCOffsetAt(TDateTime UTC);
// The local zone's abbreviation at the UTC instant UTC ("CET", "AEDT"); "" when the zone has
// none (the C library then gives its offset, as "+04") or the instant cannot be converted.
std::string ZoneAbbreviationAt(TDateTime UTC);
// The present local date and time, milliseconds included.
TDateTime LocalNow();

}  // namespace RTime
