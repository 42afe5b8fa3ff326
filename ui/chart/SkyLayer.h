// The sky over the place's dark hours on the Detailed Forecast: the rules of its drawing, and
// the words that name it for a bar.
//  - The moon: rows PlotTop .. PlotTop + 2 of every dark column whose instant has the moon's
//    centre above the horizon, in the dark shade with a third of the brighter of the theme's
//    background and text mixed in.
//  - The clouds: rows PlotBottom - 4 .. PlotBottom - 2 of every dark column that a cloud sample
//    covers (CloudPercentAt) with a cover above 0, in the dark shade with the theme's text
//    mixed in by the cover (0.85 of it at 100 %).
// A column is dark when the sun is below DarkAltitude at its instant, as DrawDarkHours has it.
#pragma once

#include <QString>

#include "geomag/kp/Kp.h"
#include "ui/chart/Bitmap.h"
#include "ui/model/Snapshot.h"

namespace Main {

// a mixed into b by Share (0: a, 1: b), channel by channel.
TColor MixColor(TColor a, TColor b, double Share);

// The sky of a slot's dark part at the snapshot's place, in words for a bar's name: "clouds
// 80%" (the mean cover over its dark instants with a forecast), "moon up" (above the horizon at
// any of them), joined by ", "; "" without a place or with no dark instant in the slot.
QString SlotSkyWords(const TSnapshot& s, const Geomag::TSlot& Slot);

}  // namespace Main
