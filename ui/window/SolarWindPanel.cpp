#include "ui/window/SolarWindPanel.h"

#include <QAccessible>
#include <QLocale>
#include <QStringList>
#include <cmath>

#include "ui/chart/Bitmap.h"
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

}  // namespace

TSolarWindPanel::TSolarWindPanel(QWidget* Parent) : QLabel(Parent) {
  setObjectName(QStringLiteral("SolarWindPanel"));
  setTextFormat(Qt::RichText);
  hide();
}

void TSolarWindPanel::Update(const Geomag::TSolarWind& Wind, TDateTime Now, double LocalOffset,
                             const TChartTheme& Theme) {
  if (!Wind.Any()) {
    Plain_.clear();
    Compact_.clear();
    Stale_ = Highlighted_ = false;
    hide();
    return;
  }
  // Judged by the value as shown: -0.04 reads 0.0 and is not southward.
  const double Bz = Tenths(Wind.Bz);
  const bool WasHighlighted = Highlighted_;
  Stale_ = !Geomag::SampleFresh(Wind.Time(), Now);
  Highlighted_ = Wind.HasField && Bz <= StormBz && !Stale_;
  const QString Sep = QStringLiteral(" \u00B7 ");
  QStringList Parts, Short, Rich;
  if (Wind.HasField) {
    //: %1 the field's north-south part in nanotesla, as −11.2
    const QString BzLong = Bz < 0 ? tr("Bz %1 nT southward").arg(Number(Bz))
                                  //: %1 the field's north-south part in nanotesla, as 3.4
                                  : tr("Bz %1 nT").arg(Number(Bz));
    Parts << BzLong;
    const QString BzShort =
        Bz < 0 ? tr("Bz %1 nT south", "compact; %1 the southward field, as −11.2").arg(Number(Bz))
        : Bz > 0 ? tr("Bz %1 nT north", "compact; %1 the northward field, as 3.4").arg(Number(Bz))
                 : BzLong;
    Short << BzShort;
    Rich << (Highlighted_ ? QStringLiteral("<b style=\"color:%1\">%2</b>")
                                .arg(ToQColor(Theme.Warning).name(), BzShort.toHtmlEscaped())
                          : BzShort.toHtmlEscaped());
    //: %1 the field's strength in nanotesla, as 14.1
    Parts << tr("Bt %1 nT").arg(Number(Wind.Bt));
  }
  if (Wind.HasSpeed) {
    const QString Speed =
        //: %1 the solar wind's speed, as 612
        tr("%1 km/s").arg(QLocale().toString(static_cast<int>(std::lround(Wind.Speed))));
    Parts << Speed;
    Short << Speed;
    Rich << Speed.toHtmlEscaped();
  }
  const QString Age = AgoWords(AgeMinutes(Wind.Time(), Now));
  //: %1 how long ago it was measured, as 40 min ago
  const QString Head = Stale_ ? tr("Solar wind (old, %1): ", "%1 is its age").arg(Age)
                              //: %1 how long ago it was measured, as 2 min ago
                              : tr("Solar wind (%1): ", "%1 is its age").arg(Age);
  //: The solar wind's age at the end of its compact item; %1 as 40 min ago
  const QString AgeShort = Stale_ ? tr("old (%1)", "the solar wind's age").arg(Age) : Age;
  Plain_ = Head + Parts.join(Sep);
  Compact_ = (Short + QStringList{AgeShort}).join(Sep);
  setText((Rich + QStringList{AgeShort.toHtmlEscaped()}).join(Sep));
  // The whole line and the sample's time in the tooltip, for those who want the minute.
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
