// SWPC's storm watch and K-index warnings on the chart: the band along the top of the watch's
// days, labelled with its level ("G2 watch"), and the thin strip over a warning's hours. Both
// are drawn by TKpChart (chart/KpChart.h) from the events it was given; with none the chart is
// drawn as without them.
#pragma once

#include "ui/chart/KpChart.h"

namespace Main {

// The band's and the strip's rows of a view (bottom rows excluded): the band at the top of the
// plot, as high as its label's text (14 rows at the designed size), the strip just below it.
struct TWatchRows {
  int BandTop, BandBottom, StripTop, StripBottom;
  static TWatchRows Of(const TChartGeometry& g) {
    const int Band = g.PlotTop + g.Scaled(14);
    return {g.PlotTop, Band, Band + 1, Band + 1 + g.Scaled(3)};
  }
};

// The band's fill and its label's ink, and the warning strip's colour, for a theme: the label
// reads on the band in every theme; the night and red themes stay dark.
struct TWatchColors {
  TColor Band, Ink, Strip;
  static TWatchColors Of(const TChartTheme& Theme);
};

}  // namespace Main
