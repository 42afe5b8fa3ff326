#include "ui/ChartView.h"

#include <QApplication>
#include <QMouseEvent>

#include "ui/DateFormat.h"
#include "ui/KpText.h"
#include "ui/PaintBox.h"

namespace Main {

TChartView::TChartView(QWidget* Parent, const TChartTheme& Theme, const TUserPlace& Place)
    : QWidget(Parent),
      Chart_(std::make_unique<TKpChart>(TChartGeometry::DesignedWidth,
                                        TChartGeometry::DesignedHeight, Theme)),
      Place_(Place) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A right click on the chart offers the user's place.
  Menu_ = new QMenu(this);
  Menu_->setObjectName(QStringLiteral("ChartMenu"));
  Menu_->addAction(QStringLiteral("My place\u2026"), this, [this] { emit PlaceRequested(); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_->popup(mapToGlobal(p)); });
}

void TChartView::paintEvent(QPaintEvent*) { PaintPicture(this, Chart_->Picture().Image()); }

void TChartView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Chart_->Picture().Width() == width() && Chart_->Picture().Height() == height()) return;
  Chart_->Resize(width(), height());
  emit Resized();
}

TDrawnView TChartView::Draw(const Geomag::TDayTable& Table, TDateTime Now, double LocalOffset,
                            TDateTime ClockNow) {
  Table_ = Table;
  const TDrawnView v = Chart_->Draw(View_, Table_, Now, LocalOffset, ClockNow);
  UTCDateStart_ = v.UTCDateStart;
  LocalUTCDiff_ = LocalOffset;
  DataReady_ = true;
  update();
  return v;
}

void TChartView::ShowEmpty(const QString& Message) {
  Chart_->Clear();
  if (!Message.isEmpty()) Chart_->DrawMessage(Message);
  DataReady_ = false;
  update();
}

int TChartView::CoordToKpData(int X, int Y, TDateTime& DT, int& Kp, QString& KpNumStr,
                              QString& KpNameStr) const {
  const TChartGeometry Geometry = Chart_->Geometry(View_);
  if (!Geometry.InPlot(X, Y)) return 9999;
  DT = Geometry.XToInstant(X, UTCDateStart_);
  const Geomag::TKpValue V = Table_.ValueAt(View_, DT);
  DT = DT + LocalUTCDiff_;
  if (V.Has() && V.Whole() <= 9) {
    Kp = V.Whole();
    KpNumStr = KpThirdsText(ThirdsOrWhole(Kp, V.Thirds));
    KpNameStr = KpClassText(Kp);
  } else {
    Kp = -1;
    KpNumStr = QStringLiteral("-");
    KpNameStr = QStringLiteral("-");
  }
  return 0;
}

void TChartView::PointerAt(int X, int Y) {
  TDateTime DT = 0;
  int Kp = -1;
  QString KpNumStr, KpNameStr;
  int Result = 9999;
  if (DataReady_ && !(X == LastMouseX_ && Y == LastMouseY_))
    Result = CoordToKpData(X, Y, DT, Kp, KpNumStr, KpNameStr);
  LastMouseX_ = X;
  LastMouseY_ = Y;
  if (Result != 0) return;
  // Whether the value is observed or predicted, its slot or the day's maximum, and what it
  // means at the user's place.
  const TDateTime UTC = DT - LocalUTCDiff_;
  const Geomag::TKpValue V = Table_.ValueAt(View_, UTC);
  QString Detail;
  if (Kp >= 0) {
    Detail = V.Predicted() ? QStringLiteral(", predicted") : QStringLiteral(", observed");
    Detail += View_ == TView::Detailed
                  ? QStringLiteral(", ") +
                        SlotText(static_cast<int>(DateTime::Trunc(DateTime::Frac(UTC) * 8)))
                  : QStringLiteral(", daily maximum");
  }
  if (Place_.IsSet())
    Detail += QStringLiteral("; ") + Place_.Text(Kp >= 0 ? ThirdsOrWhole(V.Kp, V.Thirds) : -1);
  emit Readout(QStringLiteral("Local: ") + FormatDateTime(ReadoutDatePattern(), DT) +
               QStringLiteral("  ") + QStringLiteral("Kp: %1, %2").arg(KpNumStr, KpNameStr) +
               Detail);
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

QString ReadoutDatePattern(const QLocale& Locale) {
  // The day name, the long date and the time; a long date that begins with the day name
  // already ("Saturday, 7 October 2023") is not preceded by it a second time.
  const QString Long = Locale.dateFormat(QLocale::LongFormat).trimmed();
  return Long.startsWith(QStringLiteral("ddd")) ? QStringLiteral("dddddd  hh:nn")
                                                : QStringLiteral("dddd  dddddd  hh:nn");
}

}  // namespace Main
