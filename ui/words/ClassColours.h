// The colours of the Kp classes, in their one home: the chart's light themes paint them (and
// the dark themes dim or redden them, chart/ChartTheme.h), and the panels of the command line
// write them (cli/PanelOutput.h). Plain C++, so that the command line reads them without Qt's
// GUI.
#pragma once

#include <cstdint>

#include "geomag/kp/Kp.h"
#include "support/Settings.h"

// A colour as the drawing layer stores it: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

namespace Main {

// The class palette of section "Display": the designed colours or the colour-blind-safe ones.
using TClassPalette = AppIni::TPaletteChoice;

// The designed colours of the Kp classes (QUIET, UNSETTLED, STORM; see geomag/kp/Kp.h).
inline constexpr TColor KpClassColorTab[Geomag::KpClassCount] = {0x00FF00, 0x00FFFF, 0x0010E0};
// The colour-blind-safe classes (Palette=safe): Okabe and Ito's blue, yellow and vermillion.
inline constexpr TColor SafeClassColorTab[Geomag::KpClassCount] = {0xB27200, 0x42E4F0, 0x005ED5};
// The colour where there is no value.
inline constexpr TColor NoKpColor = 0x808080;

// The designed class colour of each whole Kp 0..9.
inline constexpr TColor KpColorTab[10] = {
    KpClassColorTab[0], KpClassColorTab[0], KpClassColorTab[0], KpClassColorTab[0],
    KpClassColorTab[1], KpClassColorTab[2], KpClassColorTab[2], KpClassColorTab[2],
    KpClassColorTab[2], KpClassColorTab[2]};

// A class's colour in a palette.
constexpr TColor ClassColour(TClassPalette Palette, Geomag::TKpClass Class) {
  const int c = static_cast<int>(Class);
  return Palette == TClassPalette::Safe ? SafeClassColorTab[c] : KpClassColorTab[c];
}

}  // namespace Main
