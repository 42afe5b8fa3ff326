#include "ui/chart/NextHourView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/words/NextHourWords.h"

namespace Main {

namespace {

// The class colour that stands for a coupling level: the Kp each level's bound stands for.
TColor LevelColour(const TChartTheme& Theme, Geomag::TCouplingLevel Level) {
  constexpr int Kp[] = {2, 3, 5, 7};
  return Theme.KpColor(Kp[static_cast<int>(Level)]);
}

bool SouthOf(const TSnapshot& s) { return s.Place.Set && s.Place.Latitude < 0; }

}  // namespace

QStringList NextHourLines(const TSnapshot& s) {
  QStringList Lines;
  const Geomag::TNextHour& h = s.NextHour;
  if (h.HasWind) {
    Lines << ArrivalLine(h, s.Now, s.LocalOffset) << MeasuredLine(h, s.Now) << CouplingLine(h);
  } else {
    //: The Forecast button with its key also fetches the real-time products
    Lines << TNextHourView::tr("No propagated solar wind stored yet: press Forecast (Alt+F)");
  }
  if (h.HasPower) Lines << PowerLine(h, SouthOf(s), s.LocalOffset);
  return Lines;
}

TNextHourView::TNextHourView(QWidget* Parent, const TChartTheme& Theme)
    : QWidget(Parent), Theme_(Theme) {
  setFocusPolicy(Qt::StrongFocus);
  //: The next hour's tab for screen readers
  setAccessibleName(tr("Next hour"));
}

void TNextHourView::Show(TSnapshotPtr Snapshot) {
  Snapshot_ = std::move(Snapshot);
  // The cursor at the present's arrival.
  Cursor_ = -1;
  const auto& Trend = Snapshot_->Trend;
  for (int i = 0; i < static_cast<int>(Trend.size()); ++i) {
    if (Trend[i].Arrives <= Snapshot_->Now) Cursor_ = i;
  }
  if (Cursor_ < 0 && !Trend.empty()) Cursor_ = 0;
  Describe();
  update();
}

void TNextHourView::SetTheme(const TChartTheme& Theme) {
  Theme_ = Theme;
  update();
}

QString TNextHourView::CursorWords() const {
  if (!Snapshot_ || Cursor_ < 0) return {};
  return TrendPointWords(Snapshot_->Trend[Cursor_], Snapshot_->LocalOffset);
}

void TNextHourView::Describe() {
  if (!Snapshot_) return;
  QString d = NextHourLines(*Snapshot_).join(QLatin1Char('\n'));
  if (Cursor_ >= 0)
    //: For screen readers: %1 a point of the trend, as 21:48: Bz −12.0 nT, 600 km/s, coupling
    //: 26.7 (high)
    d += QLatin1Char('\n') + tr("Trend at %1").arg(CursorWords());
  setAccessibleDescription(d);
  QAccessibleEvent Event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&Event);
}

void TNextHourView::MoveCursor(int To) {
  if (!Snapshot_ || Snapshot_->Trend.empty()) return;
  Cursor_ = std::clamp(To, 0, static_cast<int>(Snapshot_->Trend.size()) - 1);
  Describe();
  update();
}

void TNextHourView::keyPressEvent(QKeyEvent* e) {
  if (!Snapshot_ || Cursor_ < 0) return QWidget::keyPressEvent(e);
  const auto& Trend = Snapshot_->Trend;
  // Steps in time, whatever gaps the rows have.
  auto Step = [&](double Minutes) {
    const TDateTime Want = Trend[Cursor_].Arrives + Minutes / 1440;
    int i = Cursor_;
    if (Minutes > 0) {
      while (i + 1 < static_cast<int>(Trend.size()) && Trend[i].Arrives < Want - 1e-7) ++i;
    } else {
      while (i > 0 && Trend[i].Arrives > Want + 1e-7) --i;
    }
    MoveCursor(i);
  };
  switch (e->key()) {
    case Qt::Key_Left:
      return Step(-5);
    case Qt::Key_Right:
      return Step(5);
    case Qt::Key_PageUp:
      return Step(-60);
    case Qt::Key_PageDown:
      return Step(60);
    case Qt::Key_Home:
      return MoveCursor(0);
    case Qt::Key_End:
      return MoveCursor(static_cast<int>(Trend.size()) - 1);
    default:
      QWidget::keyPressEvent(e);
  }
}

void TNextHourView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(Theme_.Background));
  if (!Snapshot_) return;
  const TSnapshot& s = *Snapshot_;
  const QColor Ink = ToQColor(Theme_.Text);
  p.setPen(Ink);
  const QFontMetrics fm(font());
  const int Line = fm.height();
  int y = 4;
  const QStringList Lines = NextHourLines(s);
  for (int i = 0; i < Lines.size(); ++i) {
    QFont f = font();
    f.setBold(i == 0);
    p.setFont(f);
    p.drawText(QRect(8, y, width() - 16, Line), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(f).elidedText(Lines[i], Qt::ElideRight, width() - 16));
    y += Line;
  }
  p.setFont(font());
  const auto& Trend = s.Trend;
  if (Trend.empty()) return;

  // The plot: three strips under the lines, the time from six hours ago to the last arrival.
  const int Left = 8 + fm.horizontalAdvance(QStringLiteral("0000 km/s")) + 6;
  const int Right = width() - 10;
  // A row for the point under the cursor, then the strips.
  const int ReadOut = y;
  const int Top = y + Line + 4, Bottom = height() - Line - 4;
  if (Right - Left < 60 || Bottom - Top < 3 * (Line + 4)) return;
  const TDateTime From = s.Now - Geomag::TrendHours / 24;
  const TDateTime To = std::max(s.Now + 1.0 / 24, Trend.back().Arrives);
  auto X = [&](TDateTime t) {
    return Left + static_cast<int>(std::lround((t - From) / (To - From) * (Right - Left)));
  };
  const int StripH = (Bottom - Top) / 3;
  struct TStrip {
    QString Label;
    double Lo, Hi;
    double (*Value)(const Geomag::TTrendPoint&);
  };
  double BzLo = -10, BzHi = 10, VHi = 600, CHi = Geomag::CouplingVeryHigh + 4;
  for (const auto& t : Trend) {
    BzLo = std::min(BzLo, t.Bz);
    BzHi = std::max(BzHi, t.Bz);
    VHi = std::max(VHi, t.Speed);
    CHi = std::max(CHi, t.Coupling);
  }
  const TStrip Strips[] = {
      {tr("Bz nT", "plot label"), BzLo, BzHi, [](const Geomag::TTrendPoint& t) { return t.Bz; }},
      {tr("km/s", "plot label"), 250, VHi, [](const Geomag::TTrendPoint& t) { return t.Speed; }},
      //: The plot's label for the coupling, in thousands
      {tr("coupling", "plot label"), 0, CHi,
       [](const Geomag::TTrendPoint& t) { return t.Coupling; }},
  };
  const QColor Grid = ToQColor(Theme_.FrameDetailed);
  for (int k = 0; k < 3; ++k) {
    const TStrip& st = Strips[k];
    const int T = Top + k * StripH, B = T + StripH - 4;
    auto Y = [&](double v) {
      return B - static_cast<int>(std::lround((v - st.Lo) / (st.Hi - st.Lo) * (B - T)));
    };
    p.setPen(Grid);
    p.drawRect(Left, T, Right - Left, B - T);
    if (k == 0) p.drawLine(Left, Y(0), Right, Y(0));
    p.setPen(Ink);
    p.drawText(QRect(8, T, Left - 12, Line), Qt::AlignLeft | Qt::AlignTop, st.Label);
    if (k == 2) {
      // The coupling as bars in the colour of its level.
      for (const auto& t : Trend) {
        const int x = X(t.Arrives);
        const QColor c = ToQColor(LevelColour(Theme_, Geomag::CouplingLevelOf(t.Coupling)));
        p.fillRect(QRect(x, Y(t.Coupling), 2, B - Y(t.Coupling)), c);
      }
      continue;
    }
    QPoint Last;
    bool Have = false;
    for (const auto& t : Trend) {
      const QPoint Pt(X(t.Arrives), Y(st.Value(t)));
      // A southward field that can drive a storm stands out.
      p.setPen(k == 0 && t.Bz <= -10 ? ToQColor(Theme_.Warning) : Ink);
      if (Have && Pt.x() - Last.x() <= 6)
        p.drawLine(Last, Pt);
      else
        p.drawPoint(Pt);
      Last = Pt;
      Have = true;
    }
  }
  // The hours along the bottom in local time, the present and the cursor.
  p.setPen(Ink);
  const double Hour = 1.0 / 24;
  for (double t = std::ceil((From + s.LocalOffset) / Hour) * Hour - s.LocalOffset; t <= To;
       t += Hour) {
    const int x = X(t);
    const QString Label = ArrivalClock(t, s.LocalOffset);
    const int w = fm.horizontalAdvance(Label);
    if (x - w / 2 < Left - 4 || x + w / 2 > Right + 4) continue;
    p.drawText(QRect(x - w / 2 - 2, Bottom, w + 4, Line), Qt::AlignCenter, Label);
    p.drawLine(x, Bottom - 4, x, Bottom - 1);
  }
  p.setPen(ToQColor(Theme_.NowMarker));
  p.drawLine(X(s.Now), Top, X(s.Now), Bottom - 1);
  if (Cursor_ >= 0) {
    QPen Pen(Ink);
    Pen.setStyle(Qt::DotLine);
    p.setPen(Pen);
    const int x = X(Trend[Cursor_].Arrives);
    p.drawLine(x, Top, x, Bottom - 1);
    const QString Words = CursorWords();
    const int w = std::min(fm.horizontalAdvance(Words) + 8, Right - Left);
    const int bx = std::clamp(x - w / 2, Left, Right - w);
    p.setPen(Ink);
    p.drawText(QRect(bx, ReadOut, w, Line), Qt::AlignCenter,
               fm.elidedText(Words, Qt::ElideRight, w - 4));
  }
}

}  // namespace Main
