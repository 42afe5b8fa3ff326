#include "ui/desktop/SolarNotice.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/words/DateFormat.h"
#include "ui/words/Radio.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(SolarNotice)
};

}  // namespace

TNotification SolarNotification(const Geomag::TSolarNews& News, const Geomag::TRadioNow& Radio,
                                double LocalOffset) {
  QStringList Summary, Body;
  if (News.Flare) {
    const QString Class = QString::fromStdString(Geomag::FlareClassOf(News.Peak.Flux).Text());
    const int R = Geomag::RadioBlackoutOf(News.Peak.Flux);
    //: %1 the flare's class, as M7.2; %2 NOAA's radio blackout level, as R2
    Summary
        << TTr::tr("X-ray flare %1 \u00B7 R%2 radio blackout on the day side").arg(Class).arg(R);
    //: %1 the flare's class, as M7.2; %2 the local time of its peak so far, as 18:02
    Body << TTr::tr(
                "GOES X-ray flux at %1 at %2 local: HF radio fades on the sunlit side of "
                "the Earth.")
                .arg(Class, FormatDateTime(QStringLiteral("hh:nn"), News.Peak.Time + LocalOffset));
  }
  if (News.Storm) {
    //: %1 NOAA's solar radiation storm level, as 1
    Summary << TTr::tr("S%1 solar radiation storm").arg(News.Level);
    //: %1 NOAA's levels now, as R1 S1 G2
    Body << TTr::tr("NOAA scales now %1: HF radio may fade across the polar caps.")
                .arg(ScalesText(Radio.Scales));
  }
  return {Summary.join(QStringLiteral(" \u00B7 ")), Body.join(QLatin1Char('\n'))};
}

}  // namespace Main
