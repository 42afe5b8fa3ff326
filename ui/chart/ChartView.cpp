#include "ui/chart/ChartView.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "ui/chart/ChartAccessible.h"
#include "ui/chart/PaintBox.h"
#include "ui/chart/SkyLayer.h"
#include "ui/words/DateFormat.h"
#include "ui/words/KpText.h"
#include "ui/words/MessageWords.h"
#include "ui/words/Sky.h"
#include "ui/words/Radio.h"
#include "ui/chart/PaintBox.h"

namespace Main {

TChartView::TChartView(QWidget* Parent, const TChartTheme& Theme, const TUserPlace& Place)
    : QWidget(Parent),
      Chart_(std::make_unique<TKpChart>(TChartGeometry::DesignedWidth,
                                        TChartGeometry::DesignedHeight, Theme)),
      Place_(Place) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tab and a click give the chart the keyboard focus: every bar can be read without a pointer.
  setFocusPolicy(Qt::StrongFocus);
  static const bool Installed = [] {
    QAccessible::installFactory(ChartAccessibleFactory);
    return true;
  }();
  (void)Installed;
  // A right click on the chart offers the user's place.
  Menu_ = new QMenu(this);
  Menu_->setObjectName(QStringLiteral("ChartMenu"));
  Menu_->addAction(tr("My place\u2026", "menu"), this, [this] { emit PlaceRequested(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_->popup(mapToGlobal(p)); });
  setToolTip(LegendText());
}

int TChartView::DeviceScale() const { return std::max(1, qCeil(devicePixelRatioF())); }

void TChartView::paintEvent(QPaintEvent*) {
  // Moved to a screen of another density: the picture is drawn again at the new one.
  if (Chart_->Picture().Scale() != DeviceScale()) {
    Chart_->Resize(width(), height(), DeviceScale());
    emit Resized();
  }
  PaintPicture(this, Chart_->Picture().Image());
  // The focus marker: a dotted frame around the bar that has the keyboard focus.
  if (hasFocus() && FocusPosition_ >= 0 && DataReady_) {
    const TChartGeometry g = Chart_->Geometry(View_);
    QPainter p(this);
    QPen Pen(ToQColor(Chart_->Theme().Text));
    Pen.setStyle(Qt::DotLine);
    p.setPen(Pen);
    p.drawRect(g.PositionX(FocusPosition_) - 1, g.PlotTop, g.BarWidth() + 1,
               g.Kp0Row() + 5 - g.PlotTop);
  }
}

void TChartView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Chart_->Picture().Width() == width() && Chart_->Picture().Height() == height() &&
      Chart_->Picture().Scale() == DeviceScale())
    return;
  Chart_->Resize(width(), height(), DeviceScale());
  emit Resized();
}

void TChartView::Draw(TSnapshotPtr Snapshot) {
  Snapshot_ = std::move(Snapshot);
  Redraw();
}

void TChartView::Redraw() {
  if (!Snapshot_) return;
  const TSnapshot& s = *Snapshot_;
  Chart_->SetOutlookHints(ForecastOutlived(s));
  Chart_->SetClouds(s.Place.Set ? s.Clouds.Read.Samples : std::vector<Geomag::TCloudSample>());
  Chart_->SetEvents(s.Events);
  const TDrawnView v = Chart_->Draw(View_, s.Table(), s.Now, s.LocalOffset);
  FluxDrawn_ = v.Flux;
  // The legend off the bars follows the clouds' attribution.
  if (const QString Legend = LegendText();
      toolTip().section(QLatin1Char('\n'), 0, 0) == Legend.section(QLatin1Char('\n'), 0, 0))
    setToolTip(Legend);
  UTCDateStart_ = v.UTCDateStart;
  LocalUTCDiff_ = s.LocalOffset;
  DataReady_ = true;
  update();
}

void TChartView::ShowEmpty(const QString& Message) {
  Snapshot_.reset();
  Chart_->Clear();
  if (!Message.isEmpty()) Chart_->DrawMessage(Message);
  DataReady_ = false;
  update();
}

int TChartView::CoordToKpData(int X, int Y, TDateTime& DT, int& Kp, QString& KpNumStr,
                              QString& KpNameStr) const {
  const TChartGeometry Geometry = Chart_->Geometry(View_);
  if (!Snapshot_ || !Geometry.InPlot(X, Y)) return 9999;
  DT = Geometry.XToInstant(X, UTCDateStart_);
  const Geomag::TKp V = Geomag::KpAt(Snapshot_->Table(), View_, DT);
  DT = DT + LocalUTCDiff_;
  if (V.Has()) {
    Kp = V.Whole();
    KpNumStr = KpValueText(V);
    KpNameStr = KpClassLabel(V);
  } else {
    Kp = -1;
    KpNumStr = QStringLiteral("-");
    KpNameStr = QStringLiteral("-");
  }
  return 0;
}

QString TChartView::KindText(const Geomag::TKp& Kp, TDateTime UTC) const {
  // GFZ's values name their source: the official record, or its nowcast while SWPC fails.
  if (Kp.Has() && Kp.Source() == Geomag::TKpSource::GfzDefinitive)
    return tr("GFZ definitive", "a value of GFZ Potsdam's official, final Kp");
  if (Kp.Has() && Kp.Source() == Geomag::TKpSource::GfzNowcast)
    return tr("GFZ nowcast", "an estimate from GFZ Potsdam's preliminary Kp, shown while SWPC's "
              "data are missing");
  // The present slot's bar (not a day's maximum) names its estimate's minute.
  if (Kp.Estimated() && Snapshot_ && Snapshot_->Read.HasEstimate && View_ == TView::Detailed &&
      Geomag::TSlot::Of(UTC) == Snapshot_->PresentSlot())
    return tr("estimated at %1", "%1 is the estimate's minute, 16:39")
        .arg(
            FormatDateTime(QStringLiteral("hh:nn"), Snapshot_->Read.Estimate.Time + LocalUTCDiff_));
  return KindWords(Kp.Kind());
}

QString TChartView::ReadoutText(int X, int Y) const {
  TDateTime DT = 0;
  int Kp = -1;
  QString KpNumStr, KpNameStr;
  if (!DataReady_ || CoordToKpData(X, Y, DT, Kp, KpNumStr, KpNameStr) != 0) return {};
  // Whether the value is observed or predicted, its slot or the day's maximum, and what it
  // means at the user's place.
  const TDateTime UTC = DT - LocalUTCDiff_;
  const Geomag::TKp V = Geomag::KpAt(Snapshot_->Table(), View_, UTC);
  const Geomag::TSlot Slot = Geomag::TSlot::Of(UTC);
  QString Detail;
  if (V.Has()) {
    Detail = QStringLiteral(", ") + KindText(V, UTC);
    Detail +=
        View_ == TView::Detailed ? QStringLiteral(", ") + SlotText(Slot) : tr(", daily maximum");
  }
  if (const Geomag::TKp Hint = OutlookHint(UTC); Hint.Has())
    Detail = tr("; no forecast; the outlook gives Kp %1 for the day", "%1 is the day's value, 4.00")
                 .arg(KpValueText(Hint));
  if (Place_.IsSet()) Detail += QStringLiteral("; ") + Place_.Text(V.Thirds());
  Detail += EventsSuffix(UTC) + RadioSuffix(UTC);
  //: %1 the bar's Kp, as 6.33 (6+); %2 SWPC's class, as STORM G2
  const QString Value = tr("Kp: %1, %2").arg(KpNumStr, KpNameStr) + Detail;
  if (View_ == TView::Outlook) {
    // A bar of the Long Outlook is a whole UTC day.
    //: The read-out of a day's bar. %1 the UTC day, as Saturday, 7 October 2023; %2 its value
    //: and what it means, as Kp: 4.00 (4o), UNSETTLED, predicted, daily maximum
    return tr("UTC day: %1  %2", "read-out")
        .arg(FormatDateTime(ReadoutDayPattern(), DateTime::Trunc(UTC)), Value);
  }
  // A bar of the Detailed Forecast is a three-hour slot: named from its start to its end in
  // local time, whatever minute the pointer is at.
  const QString Hours = FormatDateTime(QStringLiteral("hh:nn"), Slot.Start() + LocalUTCDiff_) +
                        QChar(0x2013) +
                        FormatDateTime(QStringLiteral("hh:nn"), Slot.End() + LocalUTCDiff_);
  //: The read-out of a slot's bar. %1 the local day, as Saturday, 7 October 2023; %2 the slot's
  //: local hours, as 12:00–15:00; %3 its value and what it means, as Kp: 6.33 (6+), STORM G2,
  //: observed, 09-12 UTC
  return tr("Local: %1  %2  %3", "read-out")
      .arg(FormatDateTime(ReadoutDayPattern(), Slot.Start() + LocalUTCDiff_), Hours, Value);
}

void TChartView::PointerAt(int X, int Y) {
  const bool Moved = !(X == LastMouseX_ && Y == LastMouseY_);
  LastMouseX_ = X;
  LastMouseY_ = Y;
  if (!Moved) return;
  const QString Text = ReadoutText(X, Y);
  if (Text.isEmpty()) {
    // Off the bars the tooltip tells how the bars are drawn; the status line keeps its text.
    setToolTip(LegendText());
    return;
  }
  // The whole text at the pointer too, where the status line may be too short for it, with
  // the bars' legend below it, so that the kinds it names are explained where they are read.
  setToolTip(Text + QLatin1Char('\n') + LegendText());
  emit Readout(Text);
}

bool ForecastOutlived(const TSnapshot& s) {
  // The forecast gives its issue day and the two after it.
  const TDateTime Issued = s.Read.ForecastIssued();
  return Issued <= 0 || DateTime::Trunc(Issued) + 3 <= s.Now;
}

Geomag::TKp TChartView::OutlookHint(TDateTime UTC) const {
  if (!Snapshot_ || View_ != TView::Detailed || !ForecastOutlived(*Snapshot_)) return {};
  return Geomag::OutlookHintAt(Snapshot_->Table(),
                               Snapshot_->Table().GetDateIndex(DateTime::Trunc(UTC)));
}

QString TChartView::LegendText() const {
  QString Legend = tr("Plain bars: observed \u00B7 outlined: estimated \u00B7 hatched: predicted");
  if (View_ == TView::Outlook && FluxDrawn_) Legend += QLatin1Char('\n') + FluxLegendWords();
  // The weather host's data are named wherever they are shown.
  if (View_ == TView::Detailed && Chart_->CloudsDrawn())
    return Legend + QLatin1Char('\n') + WeatherAttributionText();
  return Legend;
}

QString TChartView::BarName(int Position) const {
  const TChartGeometry g = Chart_->Geometry(View_);
  const TDateTime UTC = g.XToInstant(g.PositionX(Position) + g.BarWidth() / 2, UTCDateStart_);
  if (!Snapshot_) return tr("no value");
  const Geomag::TKp V = Geomag::KpAt(Snapshot_->Table(), View_, UTC);
  QString Value = tr("no value");
  if (const Geomag::TKp Hint = OutlookHint(UTC); Hint.Has()) {
    Value = tr("no forecast; the outlook gives Kp %1 for the day", "%1 is the day's value, 4.00")
                .arg(KpValueText(Hint));
  } else if (V.Has()) {
    //: %1 the value, as 6.33 (6+); %2 SWPC's class with the user's word beside it in another
    //: language; %3 observed, estimated or predicted
    Value = tr("Kp %1, %2, %3", "value, class, kind")
                .arg(KpValueText(V), KpClassLabel(V), KindText(V, UTC));
    if (View_ == TView::Outlook) Value += tr(", daily maximum");
  }
  Value += EventsSuffix(UTC) + RadioSuffix(UTC);
  const QString Day = FormatDateTime(ReadoutDayPattern(), DateTime::Trunc(UTC));
  //: A day's bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 its value
  if (View_ == TView::Outlook) return tr("%1 (UTC day): %2").arg(Day, Value);
  const Geomag::TSlot Slot = Geomag::TSlot::Of(UTC);
  // The sky of the slot's dark hours at the place: "clouds 80%, moon up".
  if (const QString Sky = SlotSkyWords(*Snapshot_, Slot); !Sky.isEmpty())
    Value += QStringLiteral("; ") + Sky;
  const QString Pattern = QStringLiteral("hh:nn");
  //: A slot's bar for screen readers. %1 the UTC day, as Saturday, 7 October 2023; %2 the UTC
  //: slot, as 09-12 UTC; %3 its local start, as 11:00; %4 a dash; %5 its local end; %6 its value
  return tr("%1, %2 (%3%4%5 local): %6", "day, UTC slot, local start, dash, local end, value")
      .arg(Day, SlotText(Slot), FormatDateTime(Pattern, Slot.Start() + LocalUTCDiff_),
           QString(QChar(0x2013)), FormatDateTime(Pattern, Slot.End() + LocalUTCDiff_), Value);
}

QString TChartView::EventsSuffix(TDateTime UTC) const {
  if (!Snapshot_) return {};
  // The bar's slot, or its whole UTC day in the Long Outlook.
  const TDateTime From =
      View_ == TView::Detailed ? Geomag::TSlot::Of(UTC).Start() : DateTime::Trunc(UTC);
  const TDateTime To = View_ == TView::Detailed ? Geomag::TSlot::Of(UTC).End() : From + 1;
  const QString Note = EventsNote(Snapshot_->Events, From, To);
  return Note.isEmpty() ? QString() : QStringLiteral("; ") + Note;
}

QString TChartView::RadioSuffix(TDateTime UTC) const {
  // The Long Outlook's day: its A index and the outlook's flux and Ap, as its flux line shows.
  if (!Snapshot_ || View_ != TView::Outlook) return {};
  const int32_t Ndx = Snapshot_->Table().GetDateIndex(DateTime::Trunc(UTC));
  if (Ndx < 0) return {};
  const QString Words = DayRadioWords(Snapshot_->Table().UTCDateTab[Ndx]);
  return Words.isEmpty() ? QString() : QStringLiteral("; ") + Words;
}

QRect TChartView::BarRect(int Position) const {
  const TChartGeometry g = Chart_->Geometry(View_);
  return QRect(g.PositionX(Position), g.PlotTop, g.BarWidth(), g.PlotBottom() - g.PlotTop);
}

QString TChartView::ChartName() const {
  return View_ == TView::Detailed ? tr("Kp chart, Detailed Forecast")
                                  : tr("Kp chart, Long Outlook");
}

QString TChartView::ChartDescription() const {
  QStringList Lines;
  //: %1 what the line means at the user's place, as aurora overhead possible here from Kp 4.33 (4+)
  if (Place_.IsSet()) Lines << tr("Dashed line: %1").arg(Place_.Text(-1));
  //: The Long Outlook's thin line for screen readers; %1 its legend, as 10.7 cm flux: 100 · 150
  //: · 200 · 250 sfu at the scale lines
  if (View_ == TView::Outlook && FluxDrawn_) Lines << tr("Thin line: %1").arg(FluxLegendWords());
  return Lines.join(QStringLiteral("; "));
}

void TChartView::FocusBar(int Position) {
  const TChartGeometry g = Chart_->Geometry(View_);
  FocusPosition_ = std::clamp(Position, 0, TChartGeometry::Positions - 1);
  update();
  // Screen readers hear the bar that has the focus.
  if (hasFocus() && QAccessible::isActive()) {
    QAccessibleEvent Event(this, QAccessible::Focus);
    Event.setChild(FocusPosition_);
    QAccessible::updateAccessibility(&Event);
  }
  const QString Text = ReadoutText(g.PositionX(FocusPosition_) + g.BarWidth() / 2, g.PlotTop);
  if (Text.isEmpty()) return;
  setToolTip(Text + QLatin1Char('\n') + LegendText());
  emit Readout(Text);
  if (hasFocus()) {
    QToolTip::showText(mapToGlobal(QPoint(g.PositionX(FocusPosition_), g.PlotTop)), toolTip(),
                       this);
  }
}

void TChartView::keyPressEvent(QKeyEvent* e) {
  const int Page = View_ == TView::Detailed ? 8 : 7;  // a day, or a week
  const int Last = TChartGeometry::Positions - 1;
  switch (e->key()) {
    case Qt::Key_Left:
      FocusBar(FocusPosition_ - 1);
      break;
    case Qt::Key_Right:
      FocusBar(FocusPosition_ + 1);
      break;
    case Qt::Key_Home:
      FocusBar(0);
      break;
    case Qt::Key_End:
      FocusBar(Last);
      break;
    case Qt::Key_PageUp:
      FocusBar(FocusPosition_ - Page);
      break;
    case Qt::Key_PageDown:
      FocusBar(FocusPosition_ + Page);
      break;
    default:
      QWidget::keyPressEvent(e);
      return;
  }
  e->accept();
}

void TChartView::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // The focus starts at the present moment's bar (or where it was).
  if (FocusPosition_ < 0 && DataReady_ && Snapshot_) {
    const TChartGeometry g = Chart_->Geometry(View_);
    const int X = g.InstantToX(Snapshot_->Now, UTCDateStart_);
    FocusBar((X - g.PlotLeft) / g.Slot);
  } else {
    update();
  }
}

void TChartView::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void TChartView::PointerLeft() { emit Readout(QString()); }

void TChartView::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  PointerAt(p.x(), p.y());
}

void TChartView::leaveEvent(QEvent*) {
  // A box that opens over the window takes the pointer away without it leaving: the status
  // text (often the box's own) stays.
  if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr)
    return;
  PointerLeft();
}

QString ReadoutDayPattern(const QLocale& Locale) {
  QString Pattern = ReadoutDatePattern(Locale);
  Pattern.chop(QStringLiteral("  hh:nn").size());
  return Pattern;
}

QString ReadoutDatePattern(const QLocale& Locale) {
  // The day name, the long date and the time; a long date that begins with the day name
  // already ("Saturday, 7 October 2023") is not preceded by it a second time.
  const QString Long = Locale.dateFormat(QLocale::LongFormat).trimmed();
  return Long.startsWith(QStringLiteral("ddd")) ? QStringLiteral("dddddd  hh:nn")
                                                : QStringLiteral("dddd  dddddd  hh:nn");
}

}  // namespace Main
