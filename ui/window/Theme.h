// The program's one theme value: built once from the settings ("Theme" and "Palette" of section
// "Display") and the system's palette, and handed to every part that paints, so that no part
// compares theme names or asks another part for colours.
#pragma once

#include <QPalette>
#include <string>

#include "ui/chart/AuroraMap.h"
#include "ui/chart/KpChart.h"

namespace Main {

// TThemeKind (System, Light, Night, Red) is the colours' (chart/ChartTheme.h).

// "system", "light", "night", "red" in any case and spacing; anything else is System.
TThemeKind ThemeKindNamed(const std::string& Name);
// The settings' name of a kind: "system", "light", "night", "red".
const char* ThemeKindName(TThemeKind Kind);

struct TTheme {
  TThemeKind Kind = TThemeKind::System;
  TChartTheme Chart;  // every painter's colours by role (chart/ChartTheme.h)
  TMapTheme Map;      // the aurora map's roles of them
  QPalette Window;    // the whole program's palette (the system's for System and Light)

  bool Dark() const { return Kind == TThemeKind::Night || Kind == TThemeKind::Red; }

  // Theme and ClassPalette as the settings hold them ("standard" or "safe", any case).
  static TTheme From(const std::string& Theme, const std::string& ClassPalette,
                     const QPalette& System);
};

}  // namespace Main
