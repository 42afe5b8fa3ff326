// The aurora in the command line's outputs: the grid's chance at the place in the JSON, the
// two levels' verdicts of each night, and the tonight line for --print.
#pragma once

#include <QString>
#include <vector>

#include "geomag/sky/Sun.h"
#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// Sets Root's "aurora": null without a place or without a readable grid, else the grid's
// "observation_time" and "forecast_time" (YYYY-MM-DDTHH:MM:SSZ), the chance at the place now
// ("overhead_percent", "horizon_percent", whole percent), where to look ("look": "north" or
// "south", "bearing" in whole compass degrees toward the geomagnetic pole) and "dark" (the sun
// below -12 degrees there now), "age_minutes" (whole minutes since the observation, negative
// when it lies ahead) and "stale" (true when the grid is not fresh at the snapshot's instant,
// Geomag::AuroraGridFresh; no verdict then uses it). Gives each night of Root's
// "tonight"."nights" (StatusJson's, made from Nights, the place's NextNights in the same order)
// its "overhead" and "horizon" levels, its "verdict" (the better of the two,
// Main::AnswerVerdict): "likely", "possible", "unlikely" or "unknown", and the Kp in thirds
// each level needs ("overhead_needed_thirds", "horizon_needed_thirds"; null beyond Kp 9).
// Leaves Root's other members as they are.
void AddAuroraJson(TJson& Root, const Main::TSnapshot& Snapshot,
                   const std::vector<Geomag::TNight>& Nights);
// The tonight line with its newline ("Edinburgh tonight: possible low in the north (23%) · …");
// "" without a place.
QString TonightPrintLine(const Main::TSnapshot& Snapshot);

}  // namespace AppMain
