// The Kp chart as a part of its own: TKpChart owns the chart picture, the bar patterns and the
// sign picture and draws a view from the day table by its geometry (chart/ChartGeometry.h) in
// its theme's colours (chart/ChartTheme.h).
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Kp.h"
#include "geomag/sky/CloudForecast.h"
#include "geomag/space/SpaceEvents.h"
#include "support/DateTime.h"
#include "ui/chart/Bitmap.h"
#include "ui/chart/ChartGeometry.h"
#include "ui/chart/ChartTheme.h"

namespace Main {

// What a drawn view gives the read-out: the UTC day at its left edge.
struct TDrawnView {
  TDateTime UTCDateStart = 0;
  bool Flux = false;  // the Long Outlook's flux line was drawn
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
  // The font that measures division labels, its size chosen per view here only and grown with
  // the text of the picture's geometry, as the labels are drawn.
  QFont MeasureFont(TView View) const;
  // Where the last Draw put the division labels' texts and the now marker's time (empty before
  // the first Draw).
  const std::vector<QRect>& DivisionLabels() const { return DivisionLabels_; }
  QRect NowLabel() const { return NowLabel_; }

 private:
  void BuildPatterns();
  // The sign's picture in the background colour.
  void ClearSign();
  void DrawFrame(const TChartGeometry& g);
  void DrawDivision(const TChartGeometry& g, int X, TDateTime LabelDate, int LabelLimit);
  void DrawDivisionLabel(const TChartGeometry& g, int Left, int Limit, const QString& Label);
  void DrawBar(const TChartGeometry& g, const Geomag::TKp& Kp, int Position);
  // The outlook's daily value over a Detailed day (0..4) that the forecast no longer covers.
  void DrawOutlookHint(const TChartGeometry& g, const Geomag::TKp& Kp, int Day);
  void DrawNowMarker(const TChartGeometry& g, int X, const QString& Text);
  void DrawPlaceLine(const TChartGeometry& g, const Geomag::TDayTable& Table, TDateTime Start);
  // The Long Outlook's 10.7 cm flux: a thin line through the days the outlook names, on its own
  // scale (FluxY), and its legend in the row below the plot. False when no day has a flux.
  bool DrawFlux(const TChartGeometry& g, const Geomag::TDayTable& Table, TDateTime Start);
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
