// The program's one theme value: built once from the settings ("Theme" and "Palette" of section
// "Display", read as values) and the system's palette, and handed to every part that paints, so
// that no part compares theme names or asks another part for colours.
#pragma once

#include <QPalette>

#include "ui/chart/AuroraMap.h"
#include "ui/chart/KpChart.h"

namespace Main {

// TThemeKind (System, Light, Night, Red) is the colours' (chart/ChartTheme.h), the settings'
// theme choice.

struct TTheme {
  TThemeKind Kind = TThemeKind::System;
  TChartTheme Chart;  // every painter's colours by role (chart/ChartTheme.h)
  TMapTheme Map;      // the aurora map's roles of them
  QPalette Window;    // the whole program's palette (the system's for System and Light)

  bool Dark() const { return Kind == TThemeKind::Night || Kind == TThemeKind::Red; }

  static TTheme From(TThemeKind Kind, TClassPalette ClassPalette, const QPalette& System);
};

}  // namespace Main
