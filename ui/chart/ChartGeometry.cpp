#include "ui/chart/ChartGeometry.h"

#include <algorithm>

namespace Main {

TChartGeometry TChartGeometry::For(TView View, int Width, int Height) {
  TChartGeometry g;
  g.View = View;
  g.Width = Width;
  g.Height = Height;
  // Whole pixels only, so that bars stay crisp; never below the designed size.
  g.Slot = std::max(16, (Width - (DesignedWidth - Positions * 16)) / Positions);
  g.KpStep = std::max(24, (Height - (DesignedHeight - 9 * 24)) / 9 / 3 * 3);
  return g;
}

TDateTime TChartGeometry::XToInstant(int X, TDateTime Start) const {
  const int dx = X - PlotLeft, Ppd = PixelsPerDay();
  return Start + dx / Ppd + static_cast<double>(dx % Ppd) / Ppd;
}

int TChartGeometry::InstantToX(TDateTime T, TDateTime Start) const {
  using DateTime::Trunc;
  const double Days = T - Start;
  return PlotLeft + PixelsPerDay() * static_cast<int>(Trunc(Days)) +
         static_cast<int>(Trunc((Days - Trunc(Days)) * PixelsPerDay()));
}

}  // namespace Main
