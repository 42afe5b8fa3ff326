// A night's aurora at two levels: the Kp each level needs at a place, the verdicts from the
// forecast in the dark hours, decided by a fresh grid for the dark hours (raised by one just
// outside them), never by an old grid, and "unknown" where the forecast does not reach the night.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraNight.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/geomag/ReferencePlaces.h"

using namespace Geomag;

namespace {

// A grid with Value at every point from latitude From to To (either hemisphere), zero elsewhere,
// observed half an hour before its forecast time.
TAuroraGrid Band(int From, int To, int Value, TDateTime ForecastTime) {
  TAuroraGrid g;
  g.ForecastTime = ForecastTime;
  g.ObservationTime = ForecastTime - 0.5 / 24;
  for (int Lon = 0; Lon < AuroraLongitudes; ++Lon)
    for (int Lat = From; Lat <= To; ++Lat)
      g.Values[static_cast<size_t>(Lon * AuroraLatitudes + Lat + 90)] =
          static_cast<std::uint8_t>(Value);
  return g;
}

// A table of one UTC day with every slot at Thirds (predicted).
TDayTable Flat(int Y, int M, int D, int Thirds) {
  TDayTable Table;
  auto r = Rec(Y, M, D, {66, 66, 66, 66, 66, 66, 66, 66}, 66);
  for (int s = 0; s < 8; ++s) {
    r.Segment[s] = static_cast<int8_t>((Thirds / 3) | KpPredicted);
    r.Thirds[s] = static_cast<int8_t>(Thirds | KpPredicted);
  }
  r.MaxKp = r.Segment[0];
  r.MaxThirds = r.Thirds[0];
  Table.MergeDateRec(r);
  return Table;
}

}  // namespace

TEST(AuroraNight, ThePlacesNeedsFromItsCoordinates) {
  // Edinburgh (geomagnetic 58.1): low in the north at 5+, overhead at 7-.
  EXPECT_EQ(HorizonKpThirds(55.9533, -3.1883), 16);
  EXPECT_EQ(HorizonKpThirds(-42.8821, 147.3272), 22);  // Hobart
  EXPECT_EQ(HorizonKpThirds(0, 0), -1);
  EXPECT_EQ(HorizonKpThirds(80.79, -72.76), 0);  // at the pole itself
  EXPECT_EQ(HorizonKpThirds(std::numeric_limits<double>::quiet_NaN(), 0), -1);
  EXPECT_EQ(HorizonKpThirds(0, std::numeric_limits<double>::infinity()), -1);
  // Overhead by the same rule. A coordinate that is not finite needs nothing reachable: the
  // overhead need once came out as Kp 0 there (the geomagnetic latitude clamps it to a pole).
  EXPECT_EQ(OverheadKpThirds(55.9533, -3.1883), 20);
  EXPECT_EQ(OverheadKpThirds(0, 0), -1);
  EXPECT_EQ(OverheadKpThirds(std::numeric_limits<double>::quiet_NaN(), 0), -1);
  EXPECT_EQ(OverheadKpThirds(0, std::numeric_limits<double>::infinity()), -1);
}

TEST(AuroraNight, VerdictsFromTheKpAndAGridThatSpeaksForTheNight) {
  using V = TAuroraVerdict;
  const double Lat = 55.9533, Lon = -3.1883;  // Edinburgh: overhead 7-, horizon 5+
  const TDateTime Now = At("2026/12/17 21:00");
  const TNight Night = NextNights(Lat, Lon, Now, 1)[0];
  ASSERT_TRUE(Night.Dark.Any());
  // A grid of 5 % overhead and 60 % a few degrees to the north; one for 40 % overhead.
  const TAuroraGrid Quiet = [&] {
    TAuroraGrid g = Band(58, 63, 60, Now + 0.5 / 24);
    for (int Lon2 = 0; Lon2 < AuroraLongitudes; ++Lon2)
      for (int La = 50; La <= 57; ++La) g.Values[static_cast<size_t>(Lon2 * 181 + La + 90)] = 5;
    return g;
  }();
  const TAuroraGrid Busy = Band(45, 63, 40, Now + 0.5 / 24);
  TAuroraGrid Old = Busy;
  Old.ObservationTime = Now - 4;  // four days old, though its forecast time is tonight's
  TAuroraGrid Aged = Busy;        // just past the fresh limit
  Aged.ObservationTime = Now - (AuroraGridFreshMinutes + 1) / 1440.0;
  TAuroraGrid Ripe = Quiet;  // at the fresh limit
  Ripe.ObservationTime = Now - AuroraGridFreshMinutes / 1440.0;
  const TDayTable None;  // no forecast at all
  const struct {
    const char* Name;
    TDayTable Table;
    const TAuroraGrid* Grid;
    V Overhead, Horizon;
    bool GridUsed;
  } Cases[] = {
      {"Kp 7- reaches both", Flat(2026, 12, 17, 20), nullptr, V::Possible, V::Possible, false},
      {"Kp 5+ reaches the horizon only", Flat(2026, 12, 17, 16), nullptr, V::Unlikely, V::Possible,
       false},
      {"Kp 5o reaches neither", Flat(2026, 12, 17, 15), nullptr, V::Unlikely, V::Unlikely, false},
      {"nor does Kp 1+", Flat(2026, 12, 17, 4), nullptr, V::Unlikely, V::Unlikely, false},
      {"the forecast does not reach the night", None, nullptr, V::Unknown, V::Unknown, false},
      {"nor does a grid observed four days ago", None, &Old, V::Unknown, V::Unknown, false},
      {"an old grid leaves the Kp's verdicts", Flat(2026, 12, 17, 0), &Aged, V::Unlikely,
       V::Unlikely, false},
      {"a fresh grid answers where the Kp cannot", None, &Quiet, V::Unlikely, V::Likely, true},
      {"the grid raises a quiet Kp", Flat(2026, 12, 17, 0), &Busy, V::Possible, V::Possible, true},
      {"a quiet grid for the dark hours lowers a storm forecast", Flat(2026, 12, 17, 20), &Quiet,
       V::Unlikely, V::Likely, true},
      {"as does one observed 90 minutes ago", Flat(2026, 12, 17, 20), &Ripe, V::Unlikely, V::Likely,
       true},
  };
  for (const auto& c : Cases) {
    const TNightAurora a = JudgeNightAurora(Night, c.Table, Lat, Lon, c.Grid, Now);
    EXPECT_EQ(a.Overhead, c.Overhead) << c.Name;
    EXPECT_EQ(a.Horizon, c.Horizon) << c.Name;
    EXPECT_EQ(a.GridUsed, c.GridUsed) << c.Name;
    EXPECT_EQ(a.OverheadNeeded, 20) << c.Name;
    EXPECT_EQ(a.HorizonNeeded, 16) << c.Name;
  }
  // A fresh grid for the hour before the dark hours only raises: the night's storm forecast
  // stands overhead.
  TAuroraGrid Dusk = Quiet;
  Dusk.ForecastTime = Night.Dark.From - 1.0 / 24;
  Dusk.ObservationTime = Dusk.ForecastTime - 0.5 / 24;
  const TNightAurora d =
      JudgeNightAurora(Night, Flat(2026, 12, 17, 20), Lat, Lon, &Dusk, Dusk.ObservationTime);
  EXPECT_TRUE(d.GridUsed);
  EXPECT_EQ(d.Overhead, V::Possible);
  EXPECT_EQ(d.Horizon, V::Likely);
  const TNightAurora q = JudgeNightAurora(Night, None, Lat, Lon, &Quiet, Now);
  EXPECT_EQ(q.Chance.Overhead, 5);
  EXPECT_EQ(q.Chance.Horizon, 60);
  EXPECT_TRUE(q.Chance.LookNorth);
  EXPECT_FALSE(q.Chance.Daylight);
  EXPECT_STREQ(AuroraVerdictText(V::Likely), "likely");
  EXPECT_STREQ(AuroraVerdictText(V::Unknown), "unknown");
}

TEST(AuroraNight, TheGridsReachTheThresholdsAndTheSouth) {
  // The grid speaks for the night from two hours before its darkness to two hours after.
  const TNight Night = NextNights(55.9533, -3.1883, At("2026/12/17 12:00"), 1)[0];
  const double Minute = 1.0 / 1440;
  EXPECT_TRUE(GridCoversNight(Night.Dark.From - 119 * Minute, Night));
  EXPECT_FALSE(GridCoversNight(Night.Dark.From - 121 * Minute, Night));
  EXPECT_TRUE(GridCoversNight(Night.Dark.To + 119 * Minute, Night));
  EXPECT_FALSE(GridCoversNight(Night.Dark.To + 121 * Minute, Night));
  EXPECT_FALSE(GridCoversNight(0, Night));
  EXPECT_EQ(GridVerdict(9), TAuroraVerdict::Unlikely);
  EXPECT_EQ(GridVerdict(10), TAuroraVerdict::Possible);
  EXPECT_EQ(GridVerdict(49), TAuroraVerdict::Possible);
  EXPECT_EQ(GridVerdict(50), TAuroraVerdict::Likely);
  // A light summer night is unlikely at both levels whatever the grid says.
  const TDateTime Midsummer = At("2026/06/21 22:00");
  const TNight Light = NextNights(69.6492, 18.9553, Midsummer, 1)[0];
  const TAuroraGrid All = Band(-90, 90, 90, Midsummer);
  const TNightAurora l = JudgeNightAurora(Light, TDayTable(), 69.6492, 18.9553, &All, Midsummer);
  EXPECT_EQ(l.Overhead, TAuroraVerdict::Unlikely);
  EXPECT_EQ(l.Horizon, TAuroraVerdict::Unlikely);
  EXPECT_FALSE(l.GridUsed);
  // Hobart in its winter: aurora australis to the south, from the southern band of the grid.
  const TDateTime Winter = At("2026/06/21 12:00");  // 22:00 in Hobart
  const TNight South = NextNights(-42.8821, 147.3272, Winter, 1)[0];
  const TAuroraGrid Australis = Band(-52, -46, 30, Winter);
  const TNightAurora h =
      JudgeNightAurora(South, TDayTable(), -42.8821, 147.3272, &Australis, Winter);
  EXPECT_TRUE(h.GridUsed);
  EXPECT_FALSE(h.Chance.LookNorth);
  EXPECT_EQ(h.Chance.Horizon, 30);
  EXPECT_EQ(h.Horizon, TAuroraVerdict::Possible);
  EXPECT_EQ(h.Overhead, TAuroraVerdict::Unlikely);
  // The northern band alone says nothing of Hobart.
  const TAuroraGrid Borealis = Band(46, 52, 30, Winter);
  EXPECT_EQ(JudgeNightAurora(South, TDayTable(), -42.8821, 147.3272, &Borealis, Winter).Horizon,
            TAuroraVerdict::Unlikely);
}

TEST(AuroraNight, TheViewLineLiesTheViewReachEquatorwardOfTheOvalsEdge) {
  // 30 % from 60 N poleward and from 62 S poleward, 9 % (under the mark) down to 40 N, and
  // nothing at longitudes 200..209.
  TAuroraGrid g;
  for (int Lon = 0; Lon < AuroraLongitudes; ++Lon)
    for (int Lat = -90; Lat <= 90; ++Lat) {
      const bool Gap = Lon >= 200 && Lon < 210;
      const int v = Gap ? 0 : Lat >= 60 || Lat <= -62 ? 30 : Lat >= 40 ? 9 : 0;
      g.Values[static_cast<size_t>(Lon * AuroraLatitudes + Lat + 90)] = static_cast<uint8_t>(v);
    }
  const TViewLine North = ViewLineOf(g, true), South = ViewLineOf(g, false);
  ASSERT_TRUE(North.Any && South.Any);
  EXPECT_DOUBLE_EQ(North.Latitude[0], 55);
  EXPECT_DOUBLE_EQ(South.Latitude[123], -57);
  EXPECT_TRUE(std::isnan(North.Latitude[205]));
  const struct {
    const char* Name;
    double Latitude, Longitude;
    bool Reaches;
  } Places[] = {{"Edinburgh", 55.95, -3.19, true}, {"Paris", 48.86, 2.35, false},
                {"Tromso", 69.65, 18.96, true},    {"Dunedin", -45.87, 170.5, false},
                {"Hobart", -42.88, 147.33, false}, {"south of the line", -58, 147.33, true},
                {"in the gap", 65, -155, false}};
  for (const auto& p : Places) {
    const TViewLine& Line = p.Latitude >= 0 ? North : South;
    EXPECT_EQ(Line.Reaches(p.Latitude, p.Longitude), p.Reaches) << p.Name;
  }
  // A grid without any point at the mark has no line.
  EXPECT_FALSE(ViewLineOf(TAuroraGrid(), true).Any);
}
