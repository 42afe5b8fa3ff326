// The Kp chart as a part of its own: its geometry, its colours, and TKpChart, which owns the
// chart picture, the bar patterns and the sign picture and draws a view from the day table.
#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "geomag/CloudForecast.h"
#include "geomag/DayTable.h"
#include "geomag/Kp.h"
#include "geomag/SpaceEvents.h"
#include "support/DateTime.h"
#include "ui/chart/Bitmap.h"

namespace Main {

using Geomag::TView;

// The designed colours of the Kp classes (QUIET, UNSETTLED, STORM; see geomag/Kp.h).
inline constexpr TColor KpClassColorTab[3] = {0x00FF00, 0x00FFFF, 0x0010E0};
// The colour-blind-safe classes (Palette=safe): Okabe and Ito's blue, yellow and vermillion.
inline constexpr TColor SafeClassColorTab[3] = {0xB27200, 0x42E4F0, 0x005ED5};
inline constexpr TColor KpColorTab[10] = {0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0x00FFFF,
                                          0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0, 0x0010E0};

constexpr TColor FrameColorDetailed = 0x707070;
constexpr TColor FrameColorOutlook = 0x808080;
constexpr TColor HatchColor = 0x707070;
constexpr TColor NowMarkerColor = 0xF03000;
constexpr TColor Black = 0x000000;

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

// The colours of the chart, its sign and its patterns.
struct TChartTheme {
  TColor Background = 0xF0F0F0;
  TColor Text = Black;  // text, frame outline, scale and division lines
  TColor FrameDetailed = FrameColorDetailed;
  TColor FrameOutlook = FrameColorOutlook;  // also the patterns' background
  TColor Hatch = HatchColor;
  TColor NowMarker = NowMarkerColor;
  TColor Class[3] = {KpClassColorTab[0], KpClassColorTab[1], KpClassColorTab[2]};
  TColor Neutral = 0x808080;    // the tray icon without a value
  TColor PlaceLine = 0xFF00FF;  // the user's place: the Kp at which aurora can be overhead
  // The dark hours at the place behind the Detailed Forecast's bars: the frame's fill darkened
  // (twilight below -12 degrees, more for astronomical night below -18).
  TColor DarkShade(bool Astronomical) const;

  TColor KpColor(int Kp) const;
  // The designed colours on the given window colour.
  static TChartTheme Light(TColor Background);
  // The designed colours, with the background, text and lines of the window's palette.
  static TChartTheme System(const QPalette& Palette);
  // Dark and dim for use outdoors at night: near-black, dim grey text, darkened classes.
  static TChartTheme Night();
  // Black and reds only, for eyes kept dark-adapted: the classes told apart by brightness.
  static TChartTheme Red();
  // "system" (also anything unknown), "light", "night" or "red"; with the classes of Palette:
  // "standard" (also anything unknown) or "safe".
  static TChartTheme Named(const QString& Name, const QPalette& Palette,
                           const QString& ClassPalette = QString());
  bool IsNight = false;  // night or red: dark and dim
  bool IsRed = false;
};

// What a drawn view gives the read-out: the UTC day at its left edge.
struct TDrawnView {
  TDateTime UTCDateStart = 0;
};

class TKpChart {
 public:
  TKpChart(int Width, int Height, const TChartTheme& Theme);

  const TBitmap& Picture() const { return *Picture_; }
  const TBitmap& BarPatterns() const { return *Patterns_; }
  const TBitmap& Sign() const { return *Sign_; }
  const TChartTheme& Theme() const { return Theme_; }
  TChartGeometry Geometry(TView View) const {
    return TChartGeometry::For(View, Picture_->Width(), Picture_->Height());
  }

  // A new picture size (the patterns follow the geometry); the picture is cleared. Scale is
  // the screen's device pixels per picture pixel (1 unless the screen is of high density).
  void Resize(int Width, int Height, int Scale = 1);
  // New colours; the patterns are rebuilt, the pictures cleared.
  void SetTheme(const TChartTheme& Theme);

  // The whole picture in the background colour.
  void Clear();
  // A sentence centred on the cleared picture.
  void DrawMessage(const QString& Text);
  // A whole view from the table: frame, scale, divisions, bars, the now marker and the UTC
  // clock, all at the one instant Now. Days missing from the table leave their place empty.
  TDrawnView Draw(TView View, const Geomag::TDayTable& Table, TDateTime Now, double LocalOffset);
  // The dashed line of the user's place at a Kp in thirds (0..27), with its label; -1 for none.
  void SetPlaceLine(int Thirds, const QString& Label) {
    PlaceThirds_ = Thirds;
    PlaceLabel_ = Label;
  }
  // The place whose dark hours the Detailed Forecast shades behind its bars; none when not Set.
  void SetDarkPlace(bool Set, double Latitude, double Longitude) {
    DarkPlace_ = Set;
    DarkLatitude_ = Latitude;
    DarkLongitude_ = Longitude;
  }
  // Whether the Detailed view hints at the outlook's daily value on days without a slot value
  // (for a forecast that no longer reaches the present).
  void SetOutlookHints(bool On) { OutlookHints_ = On; }
  // The cloud forecast drawn over the dark place's dark hours (empty: none); see DrawSky.
  void SetClouds(std::vector<Geomag::TCloudSample> Clouds) { Clouds_ = std::move(Clouds); }
  // True when the last Draw put cloud cover on the picture (the attribution is then due).
  bool CloudsDrawn() const { return CloudsDrawn_; }
  // SWPC's watches, warnings and alerts as they stand at the instant drawn: the watch in force
  // bands its days, a warning in force marks its hours (chart/WatchBand.h); none draws nothing.
  void SetEvents(std::vector<Geomag::TSpaceEvent> Events) { Events_ = std::move(Events); }
  // The sign: the class name (with the storm level) in bold on the value's class colour, or "-"
  // on the background without a value.
  void DrawSign(const Geomag::TKp& Kp);
  // The font that measures division labels, its size chosen per view here only.
  QFont MeasureFont(TView View) const;
  // Where the last Draw put the division labels' texts and the now marker's time (empty before
  // the first Draw).
  const std::vector<QRect>& DivisionLabels() const { return DivisionLabels_; }
  QRect NowLabel() const { return NowLabel_; }

 private:
  void BuildPatterns();
  void DrawFrame(const TChartGeometry& g);
  void DrawDivision(const TChartGeometry& g, int X, TDateTime LabelDate, int LabelLimit);
  void DrawDivisionLabel(const TChartGeometry& g, int Left, int Limit, const QString& Label);
  void DrawBar(const TChartGeometry& g, const Geomag::TKp& Kp, int Position);
  // The outlook's daily value over a Detailed day (0..4) that the forecast no longer covers.
  void DrawOutlookHint(const TChartGeometry& g, const Geomag::TKp& Kp, int Day);
  void DrawNowMarker(const TChartGeometry& g, int X, const QString& Text);
  void DrawPlaceLine(const TChartGeometry& g, const Geomag::TDayTable& Table, TDateTime Start);
  void DrawDarkHours(const TChartGeometry& g, TDateTime Start);
  // Within the dark hours of the Detailed Forecast (chart/SkyLayer.cpp): the moon's hours above
  // the horizon as a faint band along the plot's top, the clouds as a strip along its bottom.
  void DrawSky(const TChartGeometry& g, TDateTime Start);
  // The watch's band and the warnings' strip behind the bars; the band's labels above them.
  void DrawWatchBand(const TChartGeometry& g, TDateTime Start);
  void DrawWatchLabels(const TChartGeometry& g, TDateTime Start);

  TChartTheme Theme_;
  std::unique_ptr<TBitmap> Picture_, Patterns_, Sign_;
  int PlaceThirds_ = -1;
  QString PlaceLabel_;
  bool DarkPlace_ = false;
  bool OutlookHints_ = false;
  double DarkLatitude_ = 0, DarkLongitude_ = 0;
  std::vector<Geomag::TCloudSample> Clouds_;
  bool CloudsDrawn_ = false;
  std::vector<Geomag::TSpaceEvent> Events_;
  // The columns the now marker takes in the division labels' row (right one excluded).
  int MarkerLeft_ = 0, MarkerRight_ = 0;
  std::vector<QRect> DivisionLabels_;
  QRect NowLabel_;
};

}  // namespace Main
