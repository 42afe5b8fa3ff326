#include "ui/words/Radio.h"

#include <QCoreApplication>
#include <QLocale>

#include "ui/words/DateFormat.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(Radio)
};

QString Level(char Scale, int Value) {
  return QLatin1Char(Scale) + (Value >= 0 ? QString::number(Value) : QStringLiteral("-"));
}

QString ClassText(double Flux) { return QString::fromStdString(Geomag::FlareClassOf(Flux).Text()); }

}  // namespace

QString ScalesText(const Geomag::TScaleLevels& l) {
  return Level('R', l.R) + QLatin1Char(' ') + Level('S', l.S) + QLatin1Char(' ') + Level('G', l.G);
}

QString XrayClassText(const Geomag::TRadioNow& r) {
  return r.Xray.Has ? ClassText(r.Xray.Latest.Flux) : QString();
}

TRadioWords RadioWords(const Geomag::TRadioNow& r, TDateTime Now, double LocalOffset) {
  TRadioWords w;
  const QString Sep = QStringLiteral(" \u00B7 ");
  QStringList Long, Medium, Short, Whole;
  const QLocale Locale;
  if (r.Sfi >= 0) {
    //: The 10.7 cm solar radio flux, as radio amateurs abbreviate it (solar flux index);
    //: %1 its value, as 150
    const QString Sfi = TTr::tr("SFI %1").arg(Locale.toString(r.Sfi));
    Long << Sfi;
    Medium << Sfi;
    Short << Sfi;
    //: %1 the 10.7 cm radio flux in solar flux units, as 150
    Whole << TTr::tr("Solar flux %1 (the 27-day outlook's for today)").arg(Locale.toString(r.Sfi));
  }
  if (r.A >= 0) {
    //: The planetary A index, in short; %1 its value, as 12
    const QString A = TTr::tr("A %1").arg(Locale.toString(r.A));
    Long << A;
    Medium << A;
    Short << A;
    //: %1 the planetary A index, as 12; %2 the UTC day it is of, as Sat 7 Oct
    Whole << TTr::tr("A index %1 (%2)")
                 .arg(Locale.toString(r.A), FormatDateTime(WeekdayDatePattern(), r.ADay));
  }
  if (r.Xray.Has) {
    const QString Class = ClassText(r.Xray.Latest.Flux);
    const QString Peak = ClassText(r.Xray.Peak.Flux);
    const QString PeakAt = FormatDateTime(QStringLiteral("hh:nn"), r.Xray.Peak.Time + LocalOffset);
    const QString Age = AgoWords(AgeMinutes(r.Xray.Latest.Time, Now));
    w.XrayOld = !Geomag::SampleFresh(r.Xray.Latest.Time, Now);
    //: The GOES X-ray flux's flare class; %1 as C9.9; %2 the six hours' highest class, as X1.0;
    //: %3 its local time, as 18:02
    Long << TTr::tr("X-ray %1 (peak %2 at %3)").arg(Class, Peak, PeakAt);
    //: %1 the present class, as C9.9; %2 the six hours' highest, as X1.0
    Medium << TTr::tr("X-ray %1 (peak %2)").arg(Class, Peak);
    Short << Class;
    if (w.XrayOld) {
      //: Stands after the X-ray class when its last minute is more than 30 minutes old
      const QString Old = TTr::tr("old", "an X-ray value");
      Long.last() += QLatin1Char(' ') + Old;
      Medium.last() += QLatin1Char(' ') + Old;
      Short.last() += QLatin1Char(' ') + Old;
    }
    //: %1 the present class, as C9.9; %2 how long ago it was measured, as 2 min ago; %3 the
    //: six hours' highest class, as X1.0; %4 its local time, as 18:02
    Whole << TTr::tr("X-ray %1, %2, peak %3 at %4 in the last six hours")
                 .arg(Class, Age, Peak, PeakAt);
  }
  if (r.HasScales) {
    w.Scales = ScalesText(r.Scales);
    Long << w.Scales;
    Medium << w.Scales;
    Short << w.Scales;
    //: %1 the levels, as R1 S0 G2; %2 how long ago SWPC issued them, as 3 min ago
    Whole << TTr::tr("NOAA scales %1, %2")
                 .arg(w.Scales, AgoWords(AgeMinutes(r.Scales.Time > 0 ? r.Scales.Time : Now, Now)));
  }
  if (r.Blackout >= 1) {
    //: HF radio fades out on the sunlit side of the Earth; %1 NOAA's level, as R2
    w.BlackoutWords = TTr::tr("%1 radio blackout on the day side").arg(Level('R', r.Blackout));
    //: The radio blackout on the day side in the radio row's short forms, after R1 S0 G2
    w.BlackoutShort = TTr::tr("HF blackout");
    Long << w.BlackoutWords;
    Whole << w.BlackoutWords;
  }
  w.Any = !Whole.isEmpty();
  if (w.Any) {
    w.Forms = {Long.join(Sep)};
    // The blackout named before the peak, where the row is short.
    if (!w.BlackoutShort.isEmpty())
      w.Forms << (Medium + QStringList{w.BlackoutShort}).join(Sep)
              << (Short + QStringList{w.BlackoutShort}).join(Sep);
    w.Forms << Medium.join(Sep) << Short.join(Sep);
    w.Forms.removeDuplicates();
    w.Whole = Whole.join(Sep);
  }
  return w;
}

}  // namespace Main

namespace Main {

QString FluxLegendWords() {
  //: The legend of the Long Outlook's thin line: the 27-day outlook's 10.7 cm solar radio flux
  //: (sfu, solar flux units) on its own scale; %1 the flux at the chart's horizontal scale
  //: lines, as 100 · 150 · 200 · 250
  return TTr::tr("10.7 cm flux: %1 sfu at the scale lines")
      .arg(QStringLiteral("100 \u00B7 150 \u00B7 200 \u00B7 250"));
}

QString DayRadioWords(const Geomag::TGeomagUTCDateRec& Day) {
  QStringList Parts;
  const QLocale Locale;
  //: The day's observed planetary A index; %1 as 12
  if (Day.AIndex >= 0) Parts << TTr::tr("A index %1").arg(Locale.toString(Day.AIndex));
  if (Day.Flux >= 0 || Day.Ap >= 0) {
    const auto Value = [&Locale](int v) {
      return v >= 0 ? Locale.toString(v) : QStringLiteral("-");
    };
    //: What the 27-day outlook gives for the day; %1 the 10.7 cm radio flux, as 150; %2 the
    //: planetary A forecast, as 25
    Parts << TTr::tr("outlook: 10.7 cm flux %1, Ap %2").arg(Value(Day.Flux), Value(Day.Ap));
  }
  return Parts.join(QStringLiteral("; "));
}

}  // namespace Main
