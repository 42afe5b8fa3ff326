// Where everything stands on the Kp chart: one geometry per view and picture size, with its
// forward and inverse mappings between bar positions, instants, Kp values and pixels.
#pragma once

#include "geomag/DayTable.h"
#include "support/DateTime.h"

namespace Main {

using Geomag::TView;

// The geometry of one view on a picture of a given size. At the designed size (684 x 281) it is
// the designed one: 40 bar positions of 16 pixels from x 32, Kp 0 at row 250 and 24 rows per Kp.
// A larger picture widens the positions and raises the Kp step in whole pixels (the step stays
// a multiple of 3, so that a third of a Kp is a whole number of rows); the margins stay.
struct TChartGeometry {
  static constexpr int PlotLeft = 32, PlotTop = 32, Positions = 40, BarGap = 3;
  static constexpr int DesignedWidth = 684, DesignedHeight = 281;

  TView View = TView::Detailed;                        // five days of eight slots, or forty days
  int Width = DesignedWidth, Height = DesignedHeight;  // the picture
  int Slot = 16;                                       // pixels per bar position
  int KpStep = 24;                                     // rows per Kp

  static TChartGeometry For(TView View, int Width, int Height);

  int PlotRight() const { return PlotLeft + Positions * Slot; }  // first column after the plot
  int Kp0Row() const { return PlotTop + 9 * KpStep + 2; }
  int PlotBottom() const { return Kp0Row() + 6; }  // first row after the plot
  int BarWidth() const { return Slot - BarGap; }
  int PixelsPerDay() const { return View == TView::Detailed ? 8 * Slot : Slot; }
  int Days() const { return View == TView::Detailed ? 5 : 40; }
  // Forward: a bar position to its left column, a value in thirds or whole Kp to its row.
  int PositionX(int Position) const { return PlotLeft + Slot * Position; }
  int ThirdsY(int Thirds) const { return Kp0Row() - KpStep / 3 * Thirds; }
  int KpY(int Kp) const { return Kp0Row() - KpStep * Kp; }
  // The UTC instant at column X of a view that starts at Start; the column of an instant.
  TDateTime XToInstant(int X, TDateTime Start) const;
  int InstantToX(TDateTime T, TDateTime Start) const;
  bool InPlot(int X, int Y) const {
    return X >= PlotLeft && X < PlotRight() && Y >= PlotTop && Y < PlotBottom();
  }
  // Rows of the texts: the division labels, the now marker, the UTC clock.
  int LabelRow() const { return PlotTop - 16; }
  int MarkerTop() const { return PlotTop - 16; }
  int MarkerBottom() const { return Kp0Row() + 18; }
  int ClockX() const { return PlotRight() - 124; }
  int ClockY() const { return Kp0Row() + 16; }
  // The bar patterns' picture: one column of Slot pixels per class, the whole plot high.
  int PatternWidth() const { return 3 * Slot; }
  int PatternHeight() const { return 9 * KpStep + 8; }
};

}  // namespace Main
