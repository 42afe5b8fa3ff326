// The next hour in the command line's JSON.
#pragma once

#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// "next_hour": {"measured", "arrives" (UTC, ISO), "minutes_to_arrival" (negative once arrived),
// "bz", "by", "bt", "speed", "density" (as measured), "coupling" (Newell's, in thousands, one
// decimal), "coupling_level" ("low", "moderate", "high", "very high"), "age_minutes" (of the
// measurement), "hemispheric_power": {"north", "south" (GW), "observed"}}: each null where its
// product is missing (or the row lacks the value).
TJson NextHourJson(const Main::TSnapshot& Snapshot);

}  // namespace AppMain
