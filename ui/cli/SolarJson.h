// The radio amateur's numbers in the command line's JSON: each day's A index, the outlook's
// 10.7 cm flux and Ap, the X-ray flux with its flare class, and NOAA's R, S and G scales.
#pragma once

#include "geomag/kp/DayTable.h"
#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// Adds to a day of "days" "a_index" (the daily indices' planetary A, or null) and, where the
// outlook names the day, "f107" and "ap" (its 10.7 cm flux and planetary A forecast, or null).
void AddDayRadioJson(TJson& Day, const Geomag::TGeomagUTCDateRec& Rec);
// Adds "solar" to Root: "xray" and "xray_peak" (the present minute and the six hours' highest,
// each {"time", "flux" in W/m², "class"}, or null), "scales" ({"R", "S", "G"} now as numbers,
// each null where SWPC gives none; null without the product), "age_minutes" and "stale" (the
// present X-ray minute's age and whether it is older than Geomag::NowFreshMinutes; null without
// one).
void AddSolarJson(TJson& Root, const Main::TSnapshot& Snapshot);

}  // namespace AppMain
