#include "ui/window/SolarWindPanel.h"

#include <QAccessible>
#include <QLocale>
#include <QStringList>
#include <cmath>

#include "ui/chart/Bitmap.h"
#include "ui/window/DataPanel.h"
#include "ui/words/DateFormat.h"

namespace Main {

namespace {

// To the tenth shown; a value that rounds to zero is zero, never "-0.0".
double Tenths(double v) { return std::round(v * 10) / 10 + 0.0; }

QString Number(double v) {
  // In the language's number form, with a minus sign rather than a hyphen, which reads as a
  // dash at this size.
  return QLocale().toString(Tenths(v), 'f', 1).replace(QLatin1Char('-'), QChar(0x2212));
}

// A highlight colour that stands out from the theme's text and keeps 4.5 : 1 on its
// background: deep red on light backgrounds, a light red on dark ones; the red theme keeps
// its text red and marks by weight alone.
QColor HighlightColour(const TChartTheme& Theme) {
  if (Theme.IsRed) return ToQColor(Theme.Text);
  if (Theme.IsNight) return QColor(220, 90, 70);
  return ToQColor(Theme.Background).lightnessF() > 0.5 ? QColor(190, 0, 0) : QColor(255, 120, 110);
}

}  // namespace

TSolarWindPanel::TSolarWindPanel(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("SolarWindPanel"));
  setTextFormat(Qt::RichText);
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  hide();
}

void TSolarWindPanel::Place(const TChartGeometry& g) {
  // Level with the UTC clock and as large, from the plot's left edge to just before the clock.
  QFont f = font();
  f.setPointSizeF(g.Points());
  setFont(f);
  setGeometry(g.PlotLeft, g.ClockY() - 1, g.ClockX() - g.PlotLeft - g.Scaled(8), g.Scaled(16));
}

void TSolarWindPanel::Update(const Geomag::TSolarWind& Wind, TDateTime Now, double LocalOffset,
                             const TChartTheme& Theme) {
  if (!Wind.Any()) {
    Plain_.clear();
    Stale_ = Highlighted_ = false;
    hide();
    return;
  }
  const double AgeMinutes = (Now - Wind.Time()) * 1440;
  // Judged by the value as shown: -0.04 reads 0.0 and is not southward.
  const double Bz = Tenths(Wind.Bz);
  const bool WasHighlighted = Highlighted_;
  Stale_ = !Geomag::SampleFresh(Wind.Time(), Now);
  Highlighted_ = Wind.HasField && Bz <= StormBz && !Stale_;
  QStringList Parts, Rich;
  if (Wind.HasField) {
    //: %1 the field's north-south part in nanotesla, as −11.2
    const QString BzText = Bz < 0 ? tr("Bz %1 nT southward").arg(Number(Bz))
                                  //: %1 the field's north-south part in nanotesla, as 3.4
                                  : tr("Bz %1 nT").arg(Number(Bz));
    Parts << BzText;
    Rich << (Highlighted_ ? QStringLiteral("<b style=\"color:%1\">%2</b>")
                                .arg(HighlightColour(Theme).name(), BzText.toHtmlEscaped())
                          : BzText.toHtmlEscaped());
    //: %1 the field's strength in nanotesla, as 14.1
    const QString Bt = tr("Bt %1 nT").arg(Number(Wind.Bt));
    Parts << Bt;
    Rich << Bt;
  }
  if (Wind.HasSpeed) {
    const QString Speed =
        //: %1 the solar wind's speed, as 612
        tr("%1 km/s").arg(QLocale().toString(static_cast<int>(std::lround(Wind.Speed))));
    Parts << Speed;
    Rich << Speed;
  }
  const QString Age = TDataPanel::AgeWords(std::max(0.0, AgeMinutes / 60));
  //: %1 how long ago it was measured, as 40 min ago
  const QString Head = Stale_ ? tr("Solar wind (stale, %1): ", "%1 is its age").arg(Age)
                              //: %1 how long ago it was measured, as 2 min ago
                              : tr("Solar wind (%1): ", "%1 is its age").arg(Age);
  const QString Sep = QStringLiteral(" \u00B7 ");
  Plain_ = Head + Parts.join(Sep);
  setText(Head.toHtmlEscaped() + Rich.join(Sep));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(Theme.Text));
  setPalette(p);
  // The sample's time in the tooltip, for those who want the minute.
  setToolTip(
      Plain_ + QLatin1Char('\n') +
      //: %1 the local date and time of the measurement, as 9 Oct 12:38
      tr("Measured %1 local").arg(FormatDateTime(DateTimePattern(), Wind.Time() + LocalOffset)));
  setAccessibleName(Plain_);
  show();
  // Screen readers hear the line when the field turns strongly southward, not every minute.
  if (Highlighted_ && !WasHighlighted) {
    ++Announcements_;
    QAccessibleEvent Event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
  }
}

}  // namespace Main
