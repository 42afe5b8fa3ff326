// The present Kp's sign: the value in thirds large ("6+"), and beside it "Kp 6.33" over the
// class ("STORM G2"), in the theme's sign colours (chart/ChartTheme.h): on the class colour,
// or at night on the dark background in a frame of the dimmed class colour.
#pragma once

#include "geomag/kp/Kp.h"
#include "ui/chart/Bitmap.h"
#include "ui/chart/KpChart.h"

namespace Main {

// The sign's designed size in the window.
constexpr int KpSignWidth = 140, KpSignHeight = 34;

// The whole of Picture: the sign of Kp in Theme's colours; without a value, a large "-" on the
// background.
void DrawKpSign(TBitmap& Picture, const Geomag::TKp& Kp, const TChartTheme& Theme);

}  // namespace Main
