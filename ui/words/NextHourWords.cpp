#include "ui/words/NextHourWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "ui/words/DateFormat.h"

namespace Main {

namespace {

struct TTr {
  Q_DECLARE_TR_FUNCTIONS(NextHour)
};

QString Whole(double v) { return QLocale().toString(static_cast<int>(std::lround(v))); }

// "in 37 min", "in 1 h 5 min".
QString InWords(long Minutes) {
  //: %1 how long until the wind arrives, as 37 min
  return TTr::tr("in %1", "time until arrival").arg(AgeWords(Minutes));
}

}  // namespace

QString SignedNumber(double Value, int Decimals) {
  const double Scale = std::pow(10.0, Decimals);
  const double Rounded = std::round(Value * Scale) / Scale;
  return QLocale()
      .toString(Rounded == 0 ? 0.0 : Rounded, 'f', Decimals)
      .replace(QLatin1Char('-'), QChar(0x2212));
}

QString CouplingLevelWords(Geomag::TCouplingLevel Level) {
  using L = Geomag::TCouplingLevel;
  switch (Level) {
    case L::Moderate:
      //: The solar wind's coupling to the magnetosphere: about Kp 3 to 4
      return TTr::tr("moderate", "coupling");
    case L::High:
      //: The solar wind's coupling to the magnetosphere: about Kp 5 to 6, a G1–G2 storm
      return TTr::tr("high", "coupling");
    case L::VeryHigh:
      //: The solar wind's coupling to the magnetosphere: about Kp 7 or more, a G3 storm
      return TTr::tr("very high", "coupling");
    case L::Low:
      break;
  }
  //: The solar wind's coupling to the magnetosphere: below about Kp 3
  return TTr::tr("low", "coupling");
}

QString CouplingWords(double Coupling) {
  //: %1 the coupling in thousands, as 26.7; %2 its level, as very high
  return TTr::tr("%1 (%2)", "coupling and its level")
      .arg(SignedNumber(Geomag::CouplingShown(Coupling), 1),
           CouplingLevelWords(Geomag::CouplingLevelOf(Coupling)));
}

QString ArrivalClock(TDateTime ArrivesUTC, double LocalOffset) {
  return FormatDateTime(QStringLiteral("hh:nn"), ArrivesUTC + LocalOffset);
}

QString ArrivalLine(const Geomag::TNextHour& Next, TDateTime Now, double LocalOffset) {
  if (!Next.HasWind) return {};
  const QString Bz = SignedNumber(*Next.Row.Bz, 1);
  const QString At = ArrivalClock(Next.Row.Arrives, LocalOffset);
  const long Minutes = Next.MinutesToArrival(Now);
  if (Minutes < 0)
    //: %1 the field's north-south part, as −12.0; %2 the local time it reached Earth, as 21:48
    return TTr::tr("Bz %1 nT arrived at %2").arg(Bz, At);
  //: %1 the field's north-south part, as −12.0; %2 the local time it reaches Earth, as 21:48;
  //: %3 how long until then, as in 37 min
  return TTr::tr("Bz %1 nT reaches Earth at %2, %3").arg(Bz, At, InWords(Minutes));
}

QString MeasuredLine(const Geomag::TNextHour& Next, TDateTime Now) {
  if (!Next.HasWind) return {};
  const long Age = AgeMinutes(Next.Row.Measured, Now);
  //: %1 the field's east-west part in nT, as 8.0; %2 its north-south part, as −12.0; %3 the
  //: speed in km/s, as 600; %4 how long ago the spacecraft measured it, as 2 min ago
  QString Line = TTr::tr("By %1 nT · Bz %2 nT · %3 km/s · measured %4")
                     .arg(SignedNumber(*Next.Row.By, 1), SignedNumber(*Next.Row.Bz, 1),
                          Whole(*Next.Row.Speed), AgoWords(Age));
  //: Said after the spacecraft data's age when it is older than half an hour
  if (Age > Geomag::NowFreshMinutes) Line += QStringLiteral(" (") + TTr::tr("old") + u')';
  return Line;
}

QString CouplingLine(const Geomag::TNextHour& Next) {
  if (!Next.HasWind) return {};
  //: %1 the coupling in thousands and its level, as 26.7 (very high)
  return TTr::tr("Coupling %1").arg(CouplingWords(Next.Coupling));
}

QString PowerLine(const Geomag::TNextHour& Next, bool South, double LocalOffset) {
  if (!Next.HasPower) return {};
  //: %1 the auroral power of the northern hemisphere in gigawatts, as 52
  const QString North = TTr::tr("%1 GW north").arg(Whole(Next.Power.North));
  //: %1 the auroral power of the southern hemisphere in gigawatts, as 40
  const QString SouthText = TTr::tr("%1 GW south").arg(Whole(Next.Power.South));
  //: %1 the user's hemisphere's power, as 52 GW north; %2 the other's; %3 the local time it
  //: was observed, as 19:50
  return TTr::tr("Auroral power %1 · %2 (%3)")
      .arg(South ? SouthText : North, South ? North : SouthText,
           ArrivalClock(Next.Power.Observed, LocalOffset));
}

QString PowerHere(const Geomag::TNextHour& Next, bool South) {
  if (!Next.HasPower) return {};
  //: %1 the auroral power in gigawatts, as 52
  return TTr::tr("%1 GW").arg(Whole(South ? Next.Power.South : Next.Power.North));
}

QString TrendPointWords(const Geomag::TTrendPoint& Point, double LocalOffset) {
  //: %1 the local time the wind reaches Earth, as 21:48; %2 Bz in nT, as −12.0; %3 the speed
  //: in km/s, as 600; %4 the coupling and its level, as 26.7 (very high)
  return TTr::tr("%1: Bz %2 nT, %3 km/s, coupling %4")
      .arg(ArrivalClock(Point.Arrives, LocalOffset), SignedNumber(Point.Bz, 1), Whole(Point.Speed),
           CouplingWords(Point.Coupling));
}

QString LookNowSummary(const Geomag::TLookNowStretch& Stretch, TDateTime Now, double LocalOffset) {
  const QString Level = CouplingLevelWords(Geomag::CouplingLevelOf(Stretch.Coupling));
  if (Stretch.From <= Now)
    //: A notification's headline: %1 the coupling's level, as high
    return TTr::tr("Look now: %1 coupling is reaching Earth").arg(Level);
  //: A notification's headline: %1 the coupling's level, as high; %2 the local time, as 21:48;
  //: %3 how long until then, as in 37 min
  return TTr::tr("Look now: %1 coupling reaches Earth at %2, %3")
      .arg(Level, ArrivalClock(Stretch.From, LocalOffset),
           InWords(std::lround(std::floor((Stretch.From - Now) * 1440 + 0.5 / 60))));
}

QString LookNowBody(const Geomag::TLookNowStretch& Stretch, TDateTime, double LocalOffset) {
  const Geomag::TArrivalRow& r = Stretch.Peak;
  //: A notification's text: %1 the coupling and its level, as 26.7 (very high); %2 Bz in nT,
  //: as −12.0; %3 the speed in km/s, as 600; %4 and %5 the local times the strong wind
  //: arrives from and to, as 21:48 and 22:10
  return TTr::tr(
             "Coupling %1 · Bz %2 nT · %3 km/s, arriving %4–%5. Go where the sky is dark "
             "and look toward the pole.")
      .arg(CouplingWords(Stretch.Coupling), SignedNumber(*r.Bz, 1), Whole(*r.Speed),
           ArrivalClock(Stretch.From, LocalOffset), ArrivalClock(Stretch.To, LocalOffset));
}

}  // namespace Main
