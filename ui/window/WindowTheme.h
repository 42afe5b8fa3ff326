// The whole program's colours for the dark themes: "night" (dark, every text at least 4.5 : 1
// against its background) and "red" (black and reds only, for eyes kept dark-adapted).
#pragma once

#include <QPalette>

#include "ui/chart/ChartTheme.h"

namespace Main {

// The palette of a theme's colours: the dark themes' own (night's, red's), else System.
QPalette WindowPalette(const TChartTheme& Colours, const QPalette& System);

}  // namespace Main
