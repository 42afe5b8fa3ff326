// The chart drawing: both views, the bars, the divisions, the now marker, the place's line and
// the dark hours, in one file because every part draws by the same geometry and pixel rules,
// which are easiest to check side by side.
#include "ui/chart/KpChart.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "geomag/sky/Sun.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"

namespace Main {

using DateTime::Trunc;

TKpChart::TKpChart(int Width, int Height, const TChartTheme& Theme)
    : Theme_(Theme), Sign_(std::make_unique<TBitmap>(125, 25)) {
  // The picture is made once, in the theme's colours.
  Resize(Width, Height, 1);
  ClearSign();
}

void TKpChart::Resize(int Width, int Height, int Scale) {
  Picture_ = std::make_unique<TBitmap>(std::max(Width, 1), std::max(Height, 1), Scale);
  Picture_->SetPenColor(Theme_.Text);
  Picture_->SetFontColor(Theme_.Text);
  BuildPatterns();
  Clear();
}

void TKpChart::SetTheme(const TChartTheme& Theme) {
  Theme_ = Theme;
  Resize(Picture_->Width(), Picture_->Height(), Picture_->Scale());
  ClearSign();
}

void TKpChart::ClearSign() {
  Sign_->SetBrushColor(Theme_.Background);
  Sign_->FillRect(0, 0, Sign_->Width(), Sign_->Height());
}

QFont TKpChart::MeasureFont(TView View) const {
  // The Long Outlook measures its week labels at 11 points, the Detailed Forecast its day labels
  // at 8 (both grown with the picture's text), whichever view was drawn before.
  QFont f = QApplication::font();
  f.setPointSizeF(Geometry(View).Points(View == TView::Outlook ? 11 : TChartGeometry::TextPoints));
  f.setBold(false);
  return f;
}

void TKpChart::BuildPatterns() {
  const TChartGeometry g = Geometry(TView::Detailed);
  Patterns_ = std::make_unique<TBitmap>(g.PatternWidth(), g.PatternHeight(), Picture_->Scale());
  TBitmap& b = *Patterns_;
  b.SetBrushColor(Theme_.FrameOutlook);
  b.FillRect(0, 0, b.Width(), b.Height());
  for (int c = 0; c < 3; ++c) {
    b.SetBrushColor(Theme_.Class[c]);
    b.FillRect(g.Slot * c, 0, g.Slot * c + g.BarWidth(), b.Height());
  }
  // Diagonals rising to the right: every pixel whose x + y leaves 0, 6 or 7 modulo 8.
  b.SetPenColor(Theme_.Hatch);
  const int Lines = (b.Width() + b.Height()) / 8 + 1;
  for (int i = 0; i <= Lines; ++i) {
    for (int j = 0; j <= 2; ++j) {
      b.MoveTo(0, 8 * i - j);
      b.LineTo(8 * i, -j);
    }
  }
}

void TKpChart::Clear() {
  TBitmap& b = *Picture_;
  b.SetBrushColor(Theme_.Background);
  b.FillRect(0, 0, b.Width(), b.Height());
}

void TKpChart::DrawMessage(const QString& Text) {
  Clear();
  TBitmap& b = *Picture_;
  b.SetFontSize(Geometry(TView::Detailed).Points());
  b.SetFontBold(false);
  b.SetBrushClear();
  const QSize Size = b.TextExtent(Text);
  b.TextOut((b.Width() - Size.width()) / 2, (b.Height() - Size.height()) / 2, Text);
}

void TKpChart::DrawFrame(const TChartGeometry& g) {
  TBitmap& b = *Picture_;
  b.SetBrushColor(g.View == TView::Outlook ? Theme_.FrameOutlook : Theme_.FrameDetailed);
  b.SetPenColor(Theme_.Text);
  b.Rectangle(g.PlotLeft - 1, g.PlotTop - 1, g.PlotRight(), g.PlotBottom());
  b.SetBrushClear();
  for (int k = 0; k <= 8; k += 2) {
    const int y = g.KpY(k);
    b.MoveTo(g.PlotLeft - 1, y);
    b.LineTo(g.PlotRight(), y);
    b.TextOut(g.ScaleX(), y - g.ScaleRise(), QString::number(k));
  }
  b.TextOut(g.ScaleX(), g.KpLabelY(), QStringLiteral("Kp"));
}

void TKpChart::DrawDivision(const TChartGeometry& g, int X, TDateTime LabelDate, int LabelLimit) {
  TBitmap& b = *Picture_;
  b.MoveTo(X, g.PlotTop);
  b.LineTo(X, g.PlotBottom());
  const QString Label = FormatDateTime(WeekdayDatePattern(), LabelDate);
  const int Width = MeasureText(MeasureFont(g.View), Label).width();
  const int NextX = X + g.PixelsPerDay() * (g.View == TView::Detailed ? 1 : 7);
  if (X + Width < LabelLimit) DrawDivisionLabel(g, X + 2, std::min(NextX, LabelLimit), Label);
}

void TKpChart::DrawDivisionLabel(const TChartGeometry& g, int Left, int Limit,
                                 const QString& Label) {
  TBitmap& b = *Picture_;
  const QSize Size = b.TextExtent(Label);
  // A label that the now marker would cross moves just past it, and is left out when it then
  // no longer fits before Limit.
  if (Left < MarkerRight_ && Left + Size.width() > MarkerLeft_) {
    Left = MarkerRight_ + 2;
    if (Left + MeasureText(MeasureFont(g.View), Label).width() >= Limit) return;
  }
  // On the picture's own background: the shading and the sky drawn before leave their brush set,
  // which would box the label in a dark shade.
  b.SetBrushClear();
  b.SetFontColor(Theme_.Text);
  b.TextOut(Left, g.LabelRow(), Label);
  DivisionLabels_.emplace_back(Left, g.LabelRow(), Size.width(), Size.height());
}

TDrawnView TKpChart::Draw(TView View, const Geomag::TDayTable& Table, TDateTime Now,
                          double LocalOffset) {
  const TChartGeometry g = Geometry(View);
  const TDateTime Today = Trunc(Now);
  const double NowFrac = Now - Today;
  const int Ppd = g.PixelsPerDay();
  TDrawnView v;
  // Forty days up to the last day in the table (or today when it is empty), or five days from
  // the day before yesterday.
  const TDateTime Last =
      Table.UTCDateCount > 0 ? Table.UTCDateTab[Table.UTCDateCount - 1].UTCDate : Today;
  v.UTCDateStart = View == TView::Detailed ? Today - 2 : Last - 39;
  // The now marker's place and time, known before the division labels, which keep clear of it:
  // its line, and its time where that reaches down into the labels' row.
  const int MarkerX = g.PlotLeft + Ppd * static_cast<int>(Trunc(Today - v.UTCDateStart)) +
                      static_cast<int>(Trunc(NowFrac * Ppd));
  const QString NowText = FormatDateTime(
      View == TView::Detailed ? QStringLiteral("hh:nn") : QStringLiteral("dddd hh:nn"),
      Now + LocalOffset);
  Picture_->SetFontSize(g.Points());
  Picture_->SetFontBold(false);
  const QSize NowSize = Picture_->TextExtent(NowText);
  NowLabel_ = QRect(MarkerX + 1 - NowSize.width() / 2, 0, NowSize.width(), NowSize.height());
  MarkerLeft_ = MarkerX;
  MarkerRight_ = MarkerX + 2;
  if (NowLabel_.bottom() >= g.LabelRow()) {
    MarkerLeft_ = std::min(MarkerLeft_, NowLabel_.left());
    MarkerRight_ = std::max(MarkerRight_, NowLabel_.right() + 1);
  }
  DivisionLabels_.clear();
  Clear();
  DrawFrame(g);
  // The dark hours lie behind the lines and the bars; the view starts the day before yesterday.
  if (View == TView::Detailed && DarkPlace_) DrawDarkHours(g, Today - 2);
  CloudsDrawn_ = false;
  if (View == TView::Detailed && DarkPlace_) DrawSky(g, Today - 2);
  DrawWatchBand(g, v.UTCDateStart);
  TBitmap& b = *Picture_;
  b.SetPenColor(Theme_.Text);
  const int LabelLimit = g.Width - 4;

  if (View == TView::Detailed) {
    // A line at each local midnight.
    int N = static_cast<int>(Trunc(LocalOffset * -Ppd)) - 1;
    TDateTime LabelDate = v.UTCDateStart;
    int FirstX = -1;
    TDateTime FirstDate = 0;
    for (int k = 0; k <= 5; ++k) {
      if (N >= 0 && N < g.Positions * g.Slot) {
        DrawDivision(g, N + g.PlotLeft, LabelDate, LabelLimit);
        if (FirstX < 0) {
          FirstX = N + g.PlotLeft;
          FirstDate = LabelDate;
        }
      }
      LabelDate += 1;
      N += Ppd;
    }
    // The local day already under way at the left edge is named there when its label fits
    // before the first line.
    if (FirstX > 0) {
      const QString Label = FormatDateTime(WeekdayDatePattern(), FirstDate - 1);
      if (g.PlotLeft + 2 + MeasureText(MeasureFont(View), Label).width() < FirstX)
        DrawDivisionLabel(g, g.PlotLeft + 2, FirstX, Label);
    }
  } else {
    // A line at the local midnight that begins each Monday.
    const int Shift = static_cast<int>(Trunc(LocalOffset * -Ppd)) - 1;
    const int DoW = DateTime::DayOfTheWeek(v.UTCDateStart);
    TDateTime WeekDate = v.UTCDateStart + 7 - DoW + 1;
    int Off = Ppd * static_cast<int>(Trunc(WeekDate - v.UTCDateStart));
    while (Off < g.Positions * g.Slot) {
      DrawDivision(g, Shift + Off + g.PlotLeft, WeekDate, LabelLimit);
      Off += 7 * Ppd;
      WeekDate += 7;
    }
  }

  // Bars by date: a day missing from the table leaves only its own place empty.
  for (int d = 0; d < g.Days(); ++d) {
    const int32_t DayNdx = Table.GetDateIndex(v.UTCDateStart + d);
    const int Slots = View == TView::Detailed ? 8 : 1;
    for (int s = 0; s < Slots; ++s) {
      const Geomag::TKp Kp = Geomag::KpAt(Table, View, DayNdx, s);
      if (Kp.Has()) DrawBar(g, Kp, Slots * d + s);
    }
    if (View == TView::Detailed && OutlookHints_)
      DrawOutlookHint(g, Geomag::OutlookHintAt(Table, DayNdx), d);
  }

  if (View == TView::Outlook) v.Flux = DrawFlux(g, Table, v.UTCDateStart);
  if (PlaceThirds_ >= 0 && PlaceThirds_ <= 27) DrawPlaceLine(g, Table, v.UTCDateStart);

  DrawWatchLabels(g, v.UTCDateStart);
  DrawNowMarker(g, MarkerX, NowText);
  b.SetPenColor(Theme_.Text);
  b.SetFontSize(g.Points());
  b.SetFontBold(false);
  b.TextOut(g.ClockX(), g.ClockY(),
            FormatDateTime(QStringLiteral("\"UTC: \"yyyy-mm-dd   hh\":\"nn"), Now));
  return v;
}

void TKpChart::DrawDarkHours(const TChartGeometry& g, TDateTime Start) {
  TBitmap& b = *Picture_;
  // The rows of the plot's fill, between its scale lines.
  std::vector<std::pair<int, int>> Bands;
  int Top = g.PlotTop;
  for (int k = 8; k >= 0; k -= 2) {
    Bands.emplace_back(Top, g.KpY(k));
    Top = g.KpY(k) + 1;
  }
  Bands.emplace_back(Top, g.PlotBottom() - 1);  // the frame's outline keeps its last row
  // Runs of columns of one kind: light, twilight or astronomical night.
  auto KindAt = [&](int x) {
    const double a = Geomag::SunAltitude(DarkLatitude_, DarkLongitude_, g.XToInstant(x, Start));
    return a < Geomag::AstronomicalAltitude ? 2 : a < Geomag::DarkAltitude ? 1 : 0;
  };
  int RunStart = g.PlotLeft, RunKind = KindAt(g.PlotLeft);
  const int Right = g.PlotRight() - 1;  // and its right column
  for (int x = g.PlotLeft + 1; x <= Right; ++x) {
    const int Kind = x < Right ? KindAt(x) : -1;
    if (Kind == RunKind) continue;
    if (RunKind > 0) {
      b.SetBrushColor(Theme_.DarkShade(RunKind == 2));
      for (const auto& [t, e] : Bands) b.FillRect(RunStart, t, x, e);
    }
    RunStart = x;
    RunKind = Kind;
  }
}

void TKpChart::DrawOutlookHint(const TChartGeometry& g, const Geomag::TKp& Kp, int Day) {
  if (!Kp.Has()) return;
  // A dotted double line across the day at the outlook's value, in its class colour halfway to
  // the plot's fill: faint beside any bar, and never mistaken for one.
  const TColor c = Theme_.KpColor(Kp.Whole()), f = Theme_.FrameDetailed;
  auto Half = [c, f](int Shift) {
    return ((((c >> Shift) & 0xFF) + ((f >> Shift) & 0xFF)) / 2) << Shift;
  };
  Picture_->SetBrushColor(Half(0) | Half(8) | Half(16));
  const int Left = g.PositionX(8 * Day), Right = g.PositionX(8 * Day + 8) - g.BarGap;
  const int Top = g.ThirdsY(Kp.Thirds()) - 1;
  for (int x = Left; x < Right; x += 4) Picture_->FillRect(x, Top, std::min(x + 2, Right), Top + 2);
}

void TKpChart::DrawBar(const TChartGeometry& g, const Geomag::TKp& Kp, int Position) {
  if (!Kp.Has()) return;  // a value is always Kp 0..9, so the class tables are safe
  // The height follows the value in thirds; the colour its whole Kp's class.
  const int Left = g.PositionX(Position), Top = g.ThirdsY(Kp.Thirds());
  const int Bottom = g.Kp0Row() + 5;
  if (!Kp.Predicted()) {
    Picture_->SetBrushColor(Theme_.KpColor(Kp.Whole()));
    Picture_->FillRect(Left, Top, Left + g.BarWidth(), Bottom);
    if (Kp.Estimated()) {
      // An estimate: plain, inside an outline in the text colour with a ring of background
      // within it, which tells it from an observed bar whatever the class colour.
      const int Right = Left + g.BarWidth();
      Picture_->SetBrushColor(Theme_.Text);
      Picture_->FrameRect(Left, Top, Right, Bottom);
      if (Right - Left > 4 && Bottom - Top > 4) {
        Picture_->SetBrushColor(Theme_.Background);
        Picture_->FrameRect(Left + 1, Top + 1, Right - 1, Bottom - 1);
      }
    }
  } else {
    const int C = static_cast<int>(Kp.Class());
    Picture_->CopyRect(Left, Top, *Patterns_, g.Slot * C, 0, g.Slot * C + g.BarWidth(),
                       Bottom - Top);
  }
}

void TKpChart::DrawPlaceLine(const TChartGeometry& g, const Geomag::TDayTable& Table,
                             TDateTime Start) {
  TBitmap& b = *Picture_;
  const int Y = g.ThirdsY(PlaceThirds_);
  // Dashes of 6 pixels every 10 across the plot, over the bars, which show between them.
  b.SetBrushColor(Theme_.PlaceLine);
  for (int x = g.PlotLeft; x < g.PlotRight() - 1; x += 10)
    b.FillRect(x, Y, std::min(x + 6, g.PlotRight() - 1), Y + 1);
  // The label just above the line's right end, moved left to where no bar reaches its rows.
  b.SetFontSize(g.Points());
  b.SetFontBold(false);
  // A long name ends in an ellipsis rather than run across the chart: a quarter of the plot.
  QString Label = PlaceLabel_;
  const int MaxWidth = (g.PlotRight() - g.PlotLeft) / 4;
  for (qsizetype n = Label.size() - 1; n > 0 && b.TextExtent(Label).width() > MaxWidth; --n)
    Label = PlaceLabel_.left(n) + QChar(0x2026);
  const QSize Size = b.TextExtent(Label);
  const int Top = Y - Size.height();
  auto BarTop = [&](int Position) {  // the top row of the bar at a position, or past the plot
    const int Day = g.View == TView::Detailed ? Position / 8 : Position;
    const Geomag::TKp Kp =
        Geomag::KpAt(Table, g.View, Table.GetDateIndex(Start + Day), Position % 8);
    if (!Kp.Has()) return g.PlotBottom();
    return g.ThirdsY(Kp.Thirds());
  };
  int Right = g.PlotRight() - 3;
  for (; Right - Size.width() >= g.PlotLeft + 2; Right -= g.Slot) {
    bool Free = true;
    for (int p = (Right - Size.width() - g.PlotLeft) / g.Slot;
         p <= (Right - 1 - g.PlotLeft) / g.Slot && Free; ++p)
      Free = BarTop(p) >= Y;
    if (Free) break;
  }
  if (Right - Size.width() < g.PlotLeft + 2) Right = g.PlotRight() - 3;  // no free place
  // On a box of the background framed in the line's colour, in the text colour: readable on
  // any bar, hatch or shade behind it, in every theme.
  const int Left = Right - Size.width();
  b.SetBrushColor(Theme_.PlaceLine);
  b.FrameRect(Left - 2, Top - 2, Right + 2, Y);
  b.SetBrushColor(Theme_.Background);
  b.FillRect(Left - 1, Top - 1, Right + 1, Y - 1);
  b.SetBrushClear();
  b.SetFontColor(Theme_.Text);
  b.TextOut(Left, Top - 1, Label);
}

void TKpChart::DrawNowMarker(const TChartGeometry& g, int X, const QString& Text) {
  TBitmap& b = *Picture_;
  b.SetBrushColor(Theme_.NowMarker);
  b.FillRect(X, g.MarkerTop(), X + 2, g.MarkerBottom());
  b.SetBrushColor(Theme_.Background);
  b.SetPenColor(Theme_.Text);
  b.SetFontSize(g.Points());
  b.SetFontBold(false);
  const int W = b.TextExtent(Text).width();
  b.TextOut(X + 1 - W / 2, 0, Text);
}

void TKpChart::DrawSign(const Geomag::TKp& Kp) {
  TBitmap& s = *Sign_;
  const int c = static_cast<int>(Kp.Class());
  // With a value, the class colour or a frame of it round the sign's ground; the theme's text
  // on the background without.
  s.SetBrushColor(Kp.Has() ? Theme_.SignFrame[c] : Theme_.Background);
  s.FillRect(0, 0, s.Width(), s.Height());
  if (Kp.Has()) {
    s.SetBrushColor(Theme_.SignGround[c]);
    s.FillRect(3, 3, s.Width() - 3, s.Height() - 3);
  }
  s.SetFontColor(Kp.Has() ? Theme_.SignInk[c] : Theme_.Text);
  s.SetFontSize(11);
  s.SetFontBold(true);
  const QString Name = QString::fromStdString(Kp.ClassText());
  const QSize Size = s.TextExtent(Name);
  s.TextOut((s.Width() - Size.width()) / 2, (s.Height() - Size.height()) / 2, Name);
}

}  // namespace Main
