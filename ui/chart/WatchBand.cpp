// The watch's band and the warnings' strip (see chart/WatchBand.h). The fills lie behind the
// bars, the labels above them.
#include "ui/chart/WatchBand.h"

#include <algorithm>

#include "ui/words/MessageWords.h"

namespace Main {

namespace {

// The runs of days (first position, number of days, level) that the watch in force names, in a
// view starting at Start: one per level in the Detailed Forecast, one per watch (at its highest
// level) in the Long Outlook, whose days are too narrow for a label each.
struct TWatchRun {
  int FirstDay, Days, G;
};
std::vector<TWatchRun> WatchRuns(const std::vector<Geomag::TSpaceEvent>& Events,
                                 const TChartGeometry& g, TDateTime Start) {
  std::vector<TWatchRun> Runs;
  for (int d = 0; d < g.Days(); ++d) {
    const int G = Geomag::WatchLevelOn(Events, Start + d + 0.5);
    if (G <= 0) continue;
    const bool Next = !Runs.empty() && Runs.back().FirstDay + Runs.back().Days == d;
    if (Next && (g.View == TView::Outlook || Runs.back().G == G)) {
      ++Runs.back().Days;
      Runs.back().G = std::max(Runs.back().G, G);
    } else {
      Runs.push_back({d, 1, G});
    }
  }
  return Runs;
}

// Fills a rectangle (right and bottom excluded) without touching the picture's brush, which the
// division labels drawn next still use.
void Fill(TBitmap& b, TColor Color, int Left, int Top, int Right, int Bottom) {
  if (Right <= Left || Bottom <= Top) return;
  TBitmap Patch(Right - Left, Bottom - Top);
  Patch.SetBrushColor(Color);
  Patch.FillRect(0, 0, Patch.Width(), Patch.Height());
  b.CopyRect(Left, Top, Patch, 0, 0, Patch.Width(), Patch.Height());
}

bool IsWarning(const Geomag::TSpaceEvent& e) {
  return e.InForce() && (e.Kind == Geomag::TMessageKind::Warning ||
                         e.Kind == Geomag::TMessageKind::ExtendedWarning);
}

}  // namespace

TWatchColors TWatchColors::Of(const TChartTheme& Theme) {
  return {Theme.WatchBand, Theme.WatchInk, Theme.WarningStrip};
}

void TKpChart::DrawWatchBand(const TChartGeometry& g, TDateTime Start) {
  if (Events_.empty()) return;
  TBitmap& b = *Picture_;
  const TWatchRows Rows = TWatchRows::Of(g);
  const TWatchColors Colors = TWatchColors::Of(Theme_);
  const int Right = g.PlotRight() - 1;  // the frame's outline keeps its right column
  for (const auto& r : WatchRuns(Events_, g, Start)) {
    const int Left = g.PlotLeft + r.FirstDay * g.PixelsPerDay();
    Fill(b, Colors.Band, Left, Rows.BandTop, std::min(Left + r.Days * g.PixelsPerDay(), Right),
         Rows.BandBottom);
  }
  // A warning's hours, from its start to its end, within the view.
  const TDateTime End = Start + g.Days();
  for (const auto& e : Events_) {
    if (!IsWarning(e) || e.ValidTo <= Start || e.ValidFrom >= End) continue;
    const int From = g.InstantToX(std::max(e.ValidFrom, Start), Start);
    const int To = std::min(g.InstantToX(std::min(e.ValidTo, End), Start), Right);
    Fill(b, Colors.Strip, From, Rows.StripTop, To, Rows.StripBottom);
  }
}

void TKpChart::DrawWatchLabels(const TChartGeometry& g, TDateTime Start) {
  if (Events_.empty()) return;
  TBitmap& b = *Picture_;
  const TWatchRows Rows = TWatchRows::Of(g);
  const TWatchColors Colors = TWatchColors::Of(Theme_);
  b.SetFontSize(g.Points());
  b.SetFontBold(false);
  for (const auto& r : WatchRuns(Events_, g, Start)) {
    const int Left = g.PlotLeft + r.FirstDay * g.PixelsPerDay() + 3;
    const int Right =
        std::min(g.PlotLeft + (r.FirstDay + r.Days) * g.PixelsPerDay(), g.PlotRight() - 1) - 2;
    // "G2 watch", else "G2" where a run of the Long Outlook is too narrow for the words.
    QString Label = WatchWords(r.G);
    if (Left + b.TextExtent(Label).width() > Right) Label = QStringLiteral("G%1").arg(r.G);
    const QSize Size = b.TextExtent(Label);
    if (Left + Size.width() > Right) continue;
    // On the band's own colour over whatever bar reaches up here.
    b.SetBrushColor(Colors.Band);
    b.FillRect(Left - 1, Rows.BandTop, Left + Size.width() + 1, Rows.BandBottom);
    b.SetBrushClear();
    b.SetFontColor(Colors.Ink);
    b.TextOut(Left, Rows.BandTop + (Rows.BandBottom - Rows.BandTop - Size.height()) / 2, Label);
  }
  b.SetFontColor(Theme_.Text);
}

}  // namespace Main
