#include "ui/chart/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace Main {

namespace {

// The designed margins around the plot: left and top of the frame (the scale's numbers, the
// division labels and the now marker's time), right of it, and below Kp 0's row (the UTC clock).
constexpr int DesignedLeft = 32, DesignedTop = 32, DesignedRight = 12, DesignedBelow = 31;
// The least room below Kp 0's row that holds the UTC clock (its offset and its text's height).
constexpr int DesignedClock = 28;

}  // namespace

TChartGeometry TChartGeometry::For(TView View, int Width, int Height) {
  TChartGeometry g;
  g.View = View;
  g.Width = Width;
  g.Height = Height;
  // Eighths of the designed size that the picture holds both ways, from 1 up to the cap.
  const int Eighths = std::min(Width * 8 / DesignedWidth, Height * 8 / DesignedHeight);
  g.TextScale = std::clamp(Eighths, 8, static_cast<int>(MaxTextScale * 8)) / 8.0;
  g.PlotLeft = g.Scaled(DesignedLeft);
  g.PlotTop = g.Scaled(DesignedTop);
  // Whole pixels only, so that bars stay crisp; never below the designed size.
  g.Slot = std::max(16, (Width - g.PlotLeft - g.Scaled(DesignedRight)) / Positions);
  // Below the designed height (a place's tonight line takes rows) the rows shrink as far as
  // the UTC clock under the plot needs to stay in the picture, and no further.
  const int Fit = (Height - g.PlotTop - 2 - g.Scaled(DesignedClock)) / 9 / 3 * 3;
  g.KpStep = std::max(
      {std::min(24, Fit), 18, (Height - g.PlotTop - 2 - g.Scaled(DesignedBelow)) / 9 / 3 * 3});
  return g;
}

int TChartGeometry::Scaled(int Designed) const {
  return static_cast<int>(std::lround(Designed * TextScale));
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

int TChartGeometry::FluxY(int Flux) const {
  const int Row = Kp0Row() - (Flux - FluxAtKp0) * 2 * KpStep / FluxPerLine;
  return std::clamp(Row, PlotTop, Kp0Row());
}

}  // namespace Main
