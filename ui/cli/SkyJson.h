// The moon, the clouds and the sky verdict in the command line's JSON.
#pragma once

#include <vector>

#include "geomag/sky/Sun.h"
#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// The attribution the weather host asks for wherever its data are shown.
inline constexpr const char* WeatherAttribution = "Weather data from MET Norway";

// Adds to Root (StatusJson's object): "moon" {"altitude", "azimuth" (degrees, one decimal),
// "illumination_percent" (whole)} at the snapshot's instant for its place, null without one;
// and to each of Root's "tonight"."nights" (made from Nights, the place's NextNights from the
// snapshot's instant, in their order) "moon_illumination_percent" and "moon_up_percent" (whole
// percents, null for a night without dark hours), "clouds_percent" (the rounded mean in the dark
// hours, or null), "clear_from" and "clear_to" (the longest clear stretch, or null), "go" ("go",
// "maybe", "no") and "reasons" (the reason codes), with "attribution" in "tonight" when clouds are
// stored (null otherwise). A Root without those nights gets the moon only.
void AddSkyJson(TJson& Root, const Main::TSnapshot& Snapshot,
                const std::vector<Geomag::TNight>& Nights);

}  // namespace AppMain
