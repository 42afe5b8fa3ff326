// The program's one theme value: built once from the settings ("Theme" and "Palette" of section
// "Display") and the system's palette, and handed to every part that paints, so that no part
// compares theme names or asks another part for colours.
#pragma once

#include <QPalette>

#include "support/Settings.h"
#include "ui/chart/AuroraMap.h"
#include "ui/chart/KpChart.h"

namespace Main {

// The theme as the settings choose it: System, Light, Night or Red.
using TThemeKind = AppIni::TThemeChoice;

struct TTheme {
  TThemeKind Kind = TThemeKind::System;
  TChartTheme Chart;  // the chart's, the sign's and the tray icon's colours
  TMapTheme Map;      // the aurora map's: its ground and its ramp follow the chart's theme
  QPalette Window;    // the whole program's palette (the system's for System and Light)

  bool Dark() const { return Kind == TThemeKind::Night || Kind == TThemeKind::Red; }
  bool Red() const { return Kind == TThemeKind::Red; }

  static TTheme From(TThemeKind Kind, AppIni::TPaletteChoice ClassPalette, const QPalette& System);
};

}  // namespace Main
