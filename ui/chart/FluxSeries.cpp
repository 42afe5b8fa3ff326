// The Long Outlook's second series: the 27-day outlook's 10.7 cm radio flux as a thin line over
// the bars, on its own scale, with its legend left of the UTC clock.
#include "ui/chart/KpChart.h"
#include "ui/words/Radio.h"

namespace Main {

bool TKpChart::DrawFlux(const TChartGeometry& g, const Geomag::TDayTable& Table, TDateTime Start) {
  TBitmap& b = *Picture_;
  b.SetPenColor(Theme_.Flux);
  b.SetBrushColor(Theme_.Flux);
  bool Any = false, Joined = false;
  int LastX = 0, LastY = 0;
  for (int d = 0; d < g.Days(); ++d) {
    const int32_t Ndx = Table.GetDateIndex(Start + d);
    const int Flux = Ndx >= 0 ? Table.UTCDateTab[Ndx].Flux : -1;
    if (Flux < 0) {
      Joined = false;  // a day without a flux breaks the line
      continue;
    }
    const int X = g.PositionX(d) + g.BarWidth() / 2, Y = g.FluxY(Flux);
    if (Joined) {
      b.MoveTo(LastX, LastY);
      b.LineTo(X, Y);
    }
    // Each day's point, two pixels wide so that a lone day shows too.
    b.FillRect(X - 1, Y, X + 1, Y + 1);
    Any = Joined = true;
    LastX = X;
    LastY = Y;
  }
  if (!Any) return false;
  // The legend: a sample of the line on the plot's fill, then what it is and its scale.
  b.SetFontSize(g.Points());
  b.SetFontBold(false);
  const QString Legend = FluxLegendWords();
  const int Height = b.TextExtent(Legend).height();
  const int Left = g.PlotLeft, Top = g.ClockY(), Mid = Top + Height / 2;
  const int Sample = g.Scaled(16);
  b.SetBrushColor(Theme_.FrameOutlook);
  b.FillRect(Left, Mid - g.Scaled(4), Left + Sample, Mid + g.Scaled(4));
  b.SetBrushColor(Theme_.Flux);
  b.FillRect(Left + 2, Mid, Left + Sample - 2, Mid + 1);
  b.SetBrushColor(Theme_.Background);
  b.SetFontColor(Theme_.Text);
  b.TextOut(Left + Sample + g.Scaled(4), Top, Legend);
  return true;
}

}  // namespace Main
