// The moon from Meeus's chapter 47 (the terms of tables 47.A and 47.B down to about 0.002°),
// the parallax of chapter 40 and the phase angle of chapter 48.
#include "geomag/sky/Moon.h"

#include <algorithm>
#include <cmath>

namespace Geomag {

namespace {

constexpr double Pi = 3.14159265358979323846;
double Rad(double d) { return d * Pi / 180; }
double Deg(double r) { return r * 180 / Pi; }
double Turn(double d) {
  const double r = std::fmod(d, 360.0);
  return r < 0 ? r + 360 : r;
}

// Terrestrial time runs ahead of UTC by about 69 s in these years; the moon moves 0.01° in that
// time, so a fixed figure serves for decades on either side.
constexpr double DeltaTDays = 69.0 / 86400;

// One periodic term: multiples of D, M, M', F and the coefficients of the sine (longitude,
// 1e-6 degree) and cosine (distance, metres).
struct TLonTerm {
  signed char D, M, Mp, F;
  int Sl, Sr;
};
constexpr TLonTerm LonTerms[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111},
    {2, 0, 0, 0, 658314, -2955968},   {0, 0, 2, 0, 213618, -569925},
    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},
    {2, 0, 1, 0, 53322, -170733},     {2, -1, 0, 0, 45758, -204586},
    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},
    {0, 0, 1, 2, -12528, 0},          {0, 0, 1, -2, 10980, 79661},
    {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},
    {2, 1, 0, 0, -6766, 30824},       {1, 0, -1, 0, -5163, -8379},
    {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},
    {2, 0, -3, 0, 3665, 14403},       {0, 1, -2, 0, -2689, -7003},
    {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},
    {0, 1, 2, 0, -2120, 5751},        {0, 2, 0, 0, -2069, 0},
};
// Latitude terms: the sine's coefficient in 1e-6 degree.
struct TLatTerm {
  signed char D, M, Mp, F;
  int Sb;
};
constexpr TLatTerm LatTerms[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602},  {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},
};

// The fundamental arguments (degrees) at T Julian centuries (TT) from J2000.0.
struct TArguments {
  double T, Lp, D, M, Mp, F;
};
TArguments Arguments(TDateTime UTC) {
  const double T = (UTC + DeltaTDays + 2415018.5 - 2451545.0) / 36525;
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  return {T,
          Turn(218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000),
          Turn(297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000),
          Turn(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000),
          Turn(134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000),
          Turn(93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000)};
}

TMoonEcliptic EclipticOf(const TArguments& a) {
  // Terms with the sun's anomaly shrink with the earth's orbit's eccentricity.
  const double E = 1 - 0.002516 * a.T - 0.0000074 * a.T * a.T;
  auto Factor = [E](int M) { return M == 0 ? 1.0 : (M == 1 || M == -1 ? E : E * E); };
  double Sl = 0, Sr = 0, Sb = 0;
  for (const auto& t : LonTerms) {
    const double Arg = Rad(t.D * a.D + t.M * a.M + t.Mp * a.Mp + t.F * a.F);
    Sl += t.Sl * Factor(t.M) * std::sin(Arg);
    Sr += t.Sr * Factor(t.M) * std::cos(Arg);
  }
  for (const auto& t : LatTerms)
    Sb += t.Sb * Factor(t.M) * std::sin(Rad(t.D * a.D + t.M * a.M + t.Mp * a.Mp + t.F * a.F));
  // Venus, Jupiter and the earth's flattening.
  const double A1 = Rad(119.75 + 131.849 * a.T), A2 = Rad(53.09 + 479264.290 * a.T),
               A3 = Rad(313.45 + 481266.484 * a.T);
  const double Lp = Rad(a.Lp), F = Rad(a.F), Mp = Rad(a.Mp);
  Sl += 3958 * std::sin(A1) + 1962 * std::sin(Lp - F) + 318 * std::sin(A2);
  Sb += -2235 * std::sin(Lp) + 382 * std::sin(A3) + 175 * std::sin(A1 - F) +
        175 * std::sin(A1 + F) + 127 * std::sin(Lp - Mp) - 115 * std::sin(Lp + Mp);
  return {Turn(a.Lp + Sl / 1e6), Sb / 1e6, 385000.56 + Sr / 1000};
}

}  // namespace

TMoonEcliptic MoonEcliptic(TDateTime UTC) { return EclipticOf(Arguments(UTC)); }

TMoonPosition MoonAt(double Latitude, double Longitude, TDateTime UTC) {
  const TArguments a = Arguments(UTC);
  const TMoonEcliptic m = EclipticOf(a);
  const double Phi = Rad(std::clamp(Latitude, -90.0, 90.0));
  // Equatorial coordinates of date from the mean obliquity.
  const double Eps = Rad(23.4392911 - 0.0130042 * a.T);
  const double L = Rad(m.Longitude), B = Rad(m.Latitude);
  const double Ra =
      std::atan2(std::sin(L) * std::cos(Eps) - std::tan(B) * std::sin(Eps), std::cos(L));
  const double Dec =
      std::asin(std::sin(B) * std::cos(Eps) + std::cos(B) * std::sin(Eps) * std::sin(L));
  // Greenwich mean sidereal time counts in universal time.
  const double Days = UTC + 2415018.5 - 2451545.0;
  const double Tu = Days / 36525;
  const double Gmst = Turn(280.46061837 + 360.98564736629 * Days + 0.000387933 * Tu * Tu);
  const double H = Rad(Gmst + Longitude) - Ra;
  // The place on the flattened earth (at sea level) and the moon's parallax (Meeus ch. 40).
  const double U = std::atan(0.99664719 * std::tan(Phi));
  const double RhoSin = 0.99664719 * std::sin(U), RhoCos = std::cos(U);
  const double SinPi = 6378.14 / m.Distance;
  const double DenA = std::cos(Dec) - RhoCos * SinPi * std::cos(H);
  const double DRa = std::atan2(-RhoCos * SinPi * std::sin(H), DenA);
  const double DecT = std::atan2((std::sin(Dec) - RhoSin * SinPi) * std::cos(DRa), DenA);
  const double Ht = H - DRa;
  TMoonPosition p;
  p.Altitude = Deg(std::asin(std::clamp(
      std::sin(Phi) * std::sin(DecT) + std::cos(Phi) * std::cos(DecT) * std::cos(Ht), -1.0, 1.0)));
  p.Azimuth = Turn(
      Deg(std::atan2(std::sin(Ht), std::cos(Ht) * std::sin(Phi) - std::tan(DecT) * std::cos(Phi))) +
      180);
  // The phase angle from the elongation (Meeus 48.4).
  const double D = Rad(a.D), M = Rad(a.M), Mp = Rad(a.Mp);
  const double I = 180 - a.D - 6.289 * std::sin(Mp) + 2.100 * std::sin(M) -
                   1.274 * std::sin(2 * D - Mp) - 0.658 * std::sin(2 * D) -
                   0.214 * std::sin(2 * Mp) - 0.110 * std::sin(D);
  p.Illumination = (1 + std::cos(Rad(I))) / 2;
  return p;
}

TMoonNight MoonOverNight(double Latitude, double Longitude, const TNight& Night) {
  TMoonNight n;
  const TDateTime From = Night.Dark.From, To = Night.Dark.To;
  if (!Night.Dark.Any()) return n;
  n.Dark = true;
  n.Illumination = MoonAt(Latitude, Longitude, (From + To) / 2).Illumination;
  auto Height = [&](TDateTime t) { return MoonAt(Latitude, Longitude, t).Altitude; };
  // The instant between a and b (altitudes ha and hb on either side of the horizon) where the
  // altitude crosses it, by false position with the Illinois step (the altitude is smooth, so a
  // few rounds pin it to a second), halving the interval where that would not shrink it.
  auto Crossing = [&](TDateTime a, TDateTime b, double ha, double hb) {
    constexpr double Second = 1.0 / 86400;
    int Side = 0;
    for (int i = 0; i < 40 && b - a > Second; ++i) {
      TDateTime m = (a * hb - b * ha) / (hb - ha);
      if (!(m > a && m < b)) m = (a + b) / 2;
      const double hm = Height(m);
      if ((hm > 0) == (ha > 0)) {
        a = m, ha = hm;
        if (Side == -1) hb /= 2;
        Side = -1;
      } else {
        b = m, hb = hm;
        if (Side == 1) ha /= 2;
        Side = 1;
      }
    }
    return (a + b) / 2;
  };
  // The altitude changes by at most 16 degrees an hour (the earth's turn and the moon's own
  // motion), so a moon 40 degrees up cannot set within the next two and a half hours: the next
  // sample comes that much later, but never more than five minutes after the last one when the
  // moon is near the horizon.
  constexpr double MinStep = 5.0 / 1440, DegreesPerDay = 16.0 * 24;
  double UpTime = 0, h = Height(From);
  bool Prev = n.UpAtStart = h > 0;
  for (TDateTime a = From; a < To;) {
    const TDateTime b = std::min(To, a + std::max(MinStep, std::abs(h) / DegreesPerDay));
    const double ha = h;
    h = Height(b);
    const bool Now = h > 0;
    if (Now == Prev) {
      if (Now) UpTime += b - a;
    } else {
      const TDateTime c = Crossing(a, b, ha, h);
      UpTime += Prev ? c - a : b - c;
      if (Now && n.Rise == 0) n.Rise = c;
      if (!Now && n.Set == 0) n.Set = c;
    }
    Prev = Now;
    a = b;
  }
  n.UpAtEnd = Prev;
  n.UpShare = std::clamp(UpTime / (To - From), 0.0, 1.0);
  return n;
}

}  // namespace Geomag
