#include "geomag/sky/Sun.h"

#include <algorithm>
#include <cmath>

namespace Geomag {

namespace {

constexpr double Pi = 3.14159265358979323846;
double Rad(double d) { return d * Pi / 180; }
double Deg(double r) { return r * 180 / Pi; }

// Thirds of a table value (3 x its whole Kp where it has none), -1 for none.
int ThirdsOf(int Kp, int Thirds) {
  if (Kp < 0) return -1;
  return (Thirds >= 0 ? Thirds : 3 * (Kp & KpValueMask)) & KpValueMask;
}

}  // namespace

namespace {

// The sun's declination (radians) and the equation of time (minutes, apparent minus mean solar
// time) at a UTC instant.
struct TSunPlace {
  double Declination, EquationOfTime;
};

TSunPlace SunPlace(TDateTime UTC) {
  const double JulianDay = UTC + 2415018.5;          // TDateTime 0 is 30 Dec 1899, 00:00 UTC
  const double T = (JulianDay - 2451545.0) / 36525;  // Julian centuries since J2000.0
  const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
  const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const double E = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const double C = std::sin(Rad(M)) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
                   std::sin(Rad(2 * M)) * (0.019993 - 0.000101 * T) +
                   std::sin(Rad(3 * M)) * 0.000289;
  const double Omega = 125.04 - 1934.136 * T;
  const double Lambda = L0 + C - 0.00569 - 0.00478 * std::sin(Rad(Omega));
  const double Eps0 = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60;
  const double Eps = Eps0 + 0.00256 * std::cos(Rad(Omega));
  const double Y = std::pow(std::tan(Rad(Eps / 2)), 2);
  return {std::asin(std::sin(Rad(Eps)) * std::sin(Rad(Lambda))),
          4 * Deg(Y * std::sin(2 * Rad(L0)) - 2 * E * std::sin(Rad(M)) +
                  4 * E * Y * std::sin(Rad(M)) * std::cos(2 * Rad(L0)) -
                  0.5 * Y * Y * std::sin(4 * Rad(L0)) - 1.25 * E * E * std::sin(2 * Rad(M)))};
}

// A longitude in [-180, 180).
double Normalised(double Longitude) {
  const double l = std::fmod(Longitude + 180, 360.0);
  return (l < 0 ? l + 360 : l) - 180;
}

}  // namespace

double SunAltitude(double Latitude, double Longitude, TDateTime UTC) {
  const TSunPlace Sun = SunPlace(UTC);
  const double Minutes = DateTime::Frac(UTC) * 1440;
  const double TrueSolarTime =
      std::fmod(Minutes + Sun.EquationOfTime + 4 * Longitude + 2880, 1440.0);
  const double HourAngle = TrueSolarTime / 4 - 180;
  const double CosZenith =
      std::sin(Rad(Latitude)) * std::sin(Sun.Declination) +
      std::cos(Rad(Latitude)) * std::cos(Sun.Declination) * std::cos(Rad(HourAngle));
  return 90 - Deg(std::acos(std::clamp(CosZenith, -1.0, 1.0)));
}

TSunLight SunLightAt(double Latitude, double Longitude, TDateTime UTC) {
  const double Altitude = SunAltitude(Latitude, Longitude, UTC);
  if (Altitude > SunriseAltitude) return TSunLight::Day;
  return Altitude > DarkAltitude ? TSunLight::Twilight : TSunLight::Dark;
}

TDateTime SolarNoon(double Longitude, TDateTime SolarDate) {
  const TDateTime Mean = std::floor(SolarDate) + 0.5 - Normalised(Longitude) / 360;
  // The equation of time changes by under a minute a day: two rounds settle it.
  TDateTime Noon = Mean;
  for (int i = 0; i < 2; ++i) Noon = Mean - SunPlace(Noon).EquationOfTime / 1440;
  return Noon;
}

TDarkness TimeBelow(double Latitude, double Longitude, TDateTime From, TDateTime To,
                    double Altitude) {
  auto Height = [&](TDateTime t) { return SunAltitude(Latitude, Longitude, t); };
  auto Below = [&](TDateTime t) { return Height(t) < Altitude; };
  // The crossing between an instant on one side and one on the other, to within 0.05 s.
  auto Crossing = [&](TDateTime a, TDateTime b) {
    const bool A = Below(a);
    for (int i = 0; i < 20; ++i) {
      const TDateTime m = (a + b) / 2;
      (Below(m) == A ? a : b) = m;
    }
    return (a + b) / 2;
  };
  TDarkness d;
  if (To <= From) return d;
  // The lowest point between the noons, by golden-section search: the altitude falls to it and
  // rises after it, so the search cannot miss a dip, however short, that sampling would.
  constexpr double Ratio = 0.6180339887498949;
  TDateTime a = From, b = To;
  TDateTime c = b - Ratio * (b - a), e = a + Ratio * (b - a);
  double Hc = Height(c), He = Height(e);
  // To within a minute: the altitude is then within a hair of its lowest.
  for (int i = 0; i < 40 && b - a > 1.0 / 1440; ++i) {
    if (Hc < He) {
      b = e, e = c, He = Hc;
      c = b - Ratio * (b - a), Hc = Height(c);
    } else {
      a = c, c = e, Hc = He;
      e = a + Ratio * (b - a), He = Height(e);
    }
  }
  const TDateTime Lowest = Hc < He ? c : e;
  const bool AtFrom = Below(From), AtTo = Below(To);
  if (!AtFrom && !AtTo && !Below(Lowest)) return d;  // never dark enough
  d.From = AtFrom ? From : Crossing(From, Lowest);
  d.To = AtTo ? To : Crossing(Lowest, To);
  d.Whole = AtFrom && AtTo;
  return d;
}

std::vector<TNight> NextNights(double Latitude, double Longitude, TDateTime UTC, int Count) {
  std::vector<TNight> Nights;
  // The night whose window holds the present began at the last solar noon at the place: on the
  // solar date of twelve hours ago, give or take the equation of time.
  TDateTime Date = std::floor(UTC + Normalised(Longitude) / 360 - 0.5);
  if (SolarNoon(Longitude, Date + 1) <= UTC) Date += 1;
  if (SolarNoon(Longitude, Date) > UTC) Date -= 1;
  TDateTime Noon = SolarNoon(Longitude, Date);
  for (int Guard = 0; static_cast<int>(Nights.size()) < Count && Guard < Count + 1; ++Guard) {
    TNight n;
    n.LocalDate = Date;
    n.WindowFrom = Noon;
    n.WindowTo = Noon = SolarNoon(Longitude, Date + 1);
    n.Dark = TimeBelow(Latitude, Longitude, n.WindowFrom, n.WindowTo, DarkAltitude);
    n.Astronomical = TimeBelow(Latitude, Longitude, n.WindowFrom, n.WindowTo, AstronomicalAltitude);
    Date += 1;
    // A night whose darkness is over already is not "tonight".
    if (Nights.empty() && n.Dark.Any() && n.Dark.To <= UTC) continue;
    Nights.push_back(n);
  }
  return Nights;
}

TNightOutlook JudgeNight(const TNight& Night, const TDayTable& Table, int NeededThirds) {
  TNightOutlook o;
  o.Night = Night;
  if (!Night.Dark.Any()) {
    o.Verdict = TVerdict::NoDarkness;
    return o;
  }
  // Every three-hour slot that covers enough of the dark hours: a slot that only touches them
  // for a few minutes at dusk or dawn does not tell of the night.
  const double Least = std::min(NightSlotLeastDays, (Night.Dark.To - Night.Dark.From) / 2) - 1e-9;
  for (TDateTime Slot = DateTime::Trunc(Night.Dark.From * 8 + 1e-9) / 8; Slot < Night.Dark.To;
       Slot += 1.0 / 8) {
    if (std::min(Slot + 1.0 / 8, Night.Dark.To) - std::max(Slot, Night.Dark.From) < Least) continue;
    const TDateTime Middle = Slot + 1.0 / 16;
    const int t = ThirdsOf(Table.GetKp(Middle), Table.GetKpThirds(Middle));
    if (t > o.MaxThirds) {
      o.MaxThirds = t;
      o.MaxSlot = Slot;
    }
  }
  // Beyond the three-day forecast the table holds only the 27-day outlook's daily maxima: a
  // day without any slot value speaks for the night by its maximum, said as such.
  if (o.MaxThirds < 0) {
    for (TDateTime Day = std::floor(Night.Dark.From); Day < Night.Dark.To; Day += 1) {
      bool Slots = false;
      for (int i = 0; i < 8 && !Slots; ++i) Slots = Table.GetKp(Day + (i + 0.5) / 8) >= 0;
      const int t = Slots ? -1 : ThirdsOf(Table.GetMaxKp(Day), Table.GetMaxKpThirds(Day));
      if (t > o.MaxThirds) {
        o.MaxThirds = t;
        o.FromOutlook = true;
      }
    }
  }
  o.Verdict =
      NeededThirds >= 0 && o.MaxThirds >= NeededThirds ? TVerdict::Possible : TVerdict::NotExpected;
  return o;
}

const char* VerdictText(TVerdict Verdict) {
  switch (Verdict) {
    case TVerdict::Possible:
      return "possible";
    case TVerdict::NotExpected:
      return "not expected";
    case TVerdict::NoDarkness:
      break;
  }
  return "no darkness";
}

}  // namespace Geomag
