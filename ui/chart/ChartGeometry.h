// Where everything stands on the Kp chart: one geometry per view and picture size, with its
// forward and inverse mappings between bar positions, instants, Kp values and pixels.
#pragma once

#include "geomag/kp/DayTable.h"
#include "support/DateTime.h"

namespace Main {

using Geomag::TView;

// The geometry of one view on a picture of a given size. At the designed size (684 x 281) it is
// the designed one: text at 8 points, 40 bar positions of 16 pixels from x 32, Kp 0 at row 250
// and 24 rows per Kp. A larger picture scales its text in eighths (so that 8-point text stays a
// whole number of points), and with it the margins and rows that hold text; the bar positions
// and the Kp step take what is left in whole pixels, never below the designed ones (the step
// stays a multiple of 3, so that a third of a Kp is a whole number of rows).
struct TChartGeometry {
  static constexpr int Positions = 40, BarGap = 3;
  static constexpr int DesignedWidth = 684, DesignedHeight = 281;
  static constexpr int TextPoints = 8;         // the chart's text at the designed size
  static constexpr double MaxTextScale = 2.5;  // the most the text grows

  TView View = TView::Detailed;                        // five days of eight slots, or forty days
  int Width = DesignedWidth, Height = DesignedHeight;  // the picture
  double TextScale = 1;  // the text's size over the designed one: 1, 1.125, ... MaxTextScale
  int PlotLeft = 32, PlotTop = 32;  // the plot's first column and row, inside the frame
  int Slot = 16;                    // pixels per bar position
  int KpStep = 24;                  // rows per Kp

  static TChartGeometry For(TView View, int Width, int Height);

  // A designed length (a margin, a text's offset) grown with the text, in whole pixels.
  int Scaled(int Designed) const;
  // A designed font size grown with the text, in points.
  double Points(double Designed = TextPoints) const { return Designed * TextScale; }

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
  // The Long Outlook's 10.7 cm flux on its own scale: FluxAtKp0 solar flux units at Kp 0's row
  // and FluxPerLine more at each scale line (every two Kp), so the lines read 100, 150, 200 and
  // 250; a flux beyond the plot stands at its edge.
  static constexpr int FluxAtKp0 = 50, FluxPerLine = 50;
  int FluxY(int Flux) const;
  // The UTC instant at column X of a view that starts at Start; the column of an instant.
  TDateTime XToInstant(int X, TDateTime Start) const;
  int InstantToX(TDateTime T, TDateTime Start) const;
  bool InPlot(int X, int Y) const {
    return X >= PlotLeft && X < PlotRight() && Y >= PlotTop && Y < PlotBottom();
  }
  // The texts' places: the division labels' row, the now marker (its time stands at row 0), the
  // UTC clock below the plot, and the scale's numbers left of it: their column, and how far
  // their text's top stands above their line ("Kp" above the plot's top row).
  int LabelRow() const { return PlotTop - Scaled(16); }
  int MarkerTop() const { return PlotTop - Scaled(16); }
  int MarkerBottom() const { return Kp0Row() + Scaled(18); }
  int ClockX() const { return PlotRight() - Scaled(124); }
  int ClockY() const { return Kp0Row() + Scaled(16); }
  int ScaleX() const { return Scaled(12); }
  int ScaleRise() const { return Scaled(8); }
  int KpLabelY() const { return PlotTop - Scaled(4); }
  // The bar patterns' picture: one column of Slot pixels per class, the whole plot high.
  int PatternWidth() const { return 3 * Slot; }
  int PatternHeight() const { return 9 * KpStep + 8; }
};

}  // namespace Main
