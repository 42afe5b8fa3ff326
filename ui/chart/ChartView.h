// The chart view: the widget that owns the chart picture (through TKpChart), paints it, and
// answers the pointer with the read-out and the right click with its menu.
#pragma once

#include <QLocale>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "geomag/kp/DayTable.h"
#include "ui/chart/KpChart.h"
#include "ui/model/Snapshot.h"
#include "ui/words/UserPlace.h"

namespace Main {

// True when the stored forecast no longer reaches the present (or there is none): the days
// without a forecast then hint at the outlook's daily value.
bool ForecastOutlived(const TSnapshot& Snapshot);

class TChartView : public QWidget {
  Q_OBJECT
 public:
  // The picture starts at the designed size; Place gives the read-out its words.
  TChartView(QWidget* Parent, const TChartTheme& Theme, const TUserPlace& Place);

  TKpChart& Chart() { return *Chart_; }
  const TKpChart& Chart() const { return *Chart_; }

  TView View() const { return View_; }
  void SetView(TView View) { View_ = View; }

  // Draws the view from the snapshot and keeps it for the read-out, which answers from then
  // on; Redraw draws the kept snapshot again (a new view, size or theme).
  void Draw(TSnapshotPtr Snapshot);
  void Redraw();
  const TSnapshotPtr& Snapshot() const { return Snapshot_; }
  // Clears the picture (with a centred sentence when Message is not empty); the read-out is
  // silent until the next Draw.
  void ShowEmpty(const QString& Message);
  bool DataReady() const { return DataReady_; }
  // "observed", "predicted", "estimated", or "estimated at 16:39" for the present slot's
  // running estimate (its sample's minute); Kp is the value at the UTC instant UTC.
  QString KindText(const Geomag::TKp& Kp, TDateTime UTC) const;
  TDateTime UTCDateStart() const { return UTCDateStart_; }

  // Local time of the chart position (X, Y), its Kp (-1: none) and texts; 0, or 9999 outside
  // the plot area with the outputs untouched.
  int CoordToKpData(int X, int Y, TDateTime& DT, int& Kp, QString& KpNumStr,
                    QString& KpNameStr) const;
  // The pointer at (X, Y): the read-out for that bar (status line and tooltip), unless the
  // pointer has not moved or no data is drawn; outside the plot the tooltip is the legend.
  void PointerAt(int X, int Y);
  // The one-line legend of the bars' kinds (plain, outlined, hatched) in the user's language:
  // the chart's tooltip wherever the pointer is not over the plot, and the line below a bar's
  // read-out in its tooltip.
  QString LegendText() const;
  // The pointer has left the chart.
  void PointerLeft();
  // The read-out of the bar at column X: its slot in local time and UTC (or its UTC day), its
  // Kp and class, whether observed or predicted, and what it means at the user's place; ""
  // outside the plot or before the first drawing.
  QString ReadoutText(int X, int Y) const;
  // The bar that has the keyboard focus (0 .. the view's last position), -1 for none.
  int FocusPosition() const { return FocusPosition_; }
  // Moves the keyboard focus to a bar position and reads it out.
  void FocusBar(int Position);

  // For screen readers: the number of bars, each bar's full name and place, the chart's name
  // ("Kp chart, Detailed Forecast") and description (the place's line, when there is one).
  int BarCount() const { return TChartGeometry::Positions; }
  QString BarName(int Position) const;
  QRect BarRect(int Position) const;
  QString ChartName() const;
  QString ChartDescription() const;

 signals:
  // A read-out text for the status line; empty when the pointer left.
  void Readout(const QString& Text);
  // The picture was resized and wants a new display cycle.
  void Resized();
  // "My place…" chosen from the chart's menu.
  void PlaceRequested();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent*) override;
  void resizeEvent(QResizeEvent* e) override;
  // Left/Right a bar, Home/End the first and last, PageUp/PageDown a day (a week in the Long
  // Outlook).
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The device pixels per chart pixel on the screen the view is on: the picture's scale.
  int DeviceScale() const;
  // The outlook's daily value where the Detailed view has no forecast for the day of UTC.
  Geomag::TKp OutlookHint(TDateTime UTC) const;
  // "; G2 watch, K5 warning": what the events in force say of the bar at UTC; "" for nothing.
  QString EventsSuffix(TDateTime UTC) const;
  // "; A index 51; outlook: 10.7 cm flux 150, Ap 25" for a day of the Long Outlook, else empty.
  QString RadioSuffix(TDateTime UTC) const;

  std::unique_ptr<TKpChart> Chart_;
  const TUserPlace& Place_;
  QMenu* Menu_ = nullptr;
  TView View_ = TView::Detailed;
  TSnapshotPtr Snapshot_;
  bool DataReady_ = false;
  TDateTime UTCDateStart_ = 0;
  bool FluxDrawn_ = false;  // the last drawing has the Long Outlook's flux line
  double LocalUTCDiff_ = 0;
  int LastMouseX_ = 0, LastMouseY_ = 0;  // the previous pointer position
  int FocusPosition_ = -1;
};

// The date pattern of the pointer read-out for a locale: "dddd  dddddd  hh:nn", or
// "dddddd  hh:nn" when the locale's long date already begins with the day name.
QString ReadoutDatePattern(const QLocale& Locale = QLocale());
// The same without the time: "dddd  dddddd" or "dddddd".
QString ReadoutDayPattern(const QLocale& Locale = QLocale());

}  // namespace Main
