// A night's aurora at two levels: the Kp each level needs from the dipole (the horizon's from
// 750 km poleward), the verdicts from the forecast in the dark hours, raised by a grid that
// speaks for the night, and "unknown" where the forecast does not reach the night.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geomag/Aurora.h"
#include "geomag/AuroraNight.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/geomag/ReferencePlaces.h"

using namespace Geomag;

namespace {

// A grid with Value at every point from latitude From to To (either hemisphere), zero elsewhere.
TAuroraGrid Band(int From, int To, int Value, TDateTime ForecastTime) {
  TAuroraGrid g;
  g.ForecastTime = ForecastTime;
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

TEST(AuroraNight, TheHorizonNeedsTheKpOf750KmPoleward) {
  const struct {
    const char* Name;
    double Latitude, Longitude;
  } Places[] = {{"Edinburgh", 55.9533, -3.1883},
                {"Hobart", -42.8821, 147.3272},
                {"Fairbanks", 64.8378, -147.7164},
                {"Madrid", 40.4168, -3.7038},
                {"Oslo", 59.9139, 10.7522}};
  const double Reach = 750.0 / 6371 * 180 / 3.14159265358979323846;  // 6.745 degrees
  for (const auto& p : Places) {
    const double Gm = GeomagneticLatitude(p.Latitude, p.Longitude);
    EXPECT_NEAR(std::fabs(HorizonGeomagLatitude(Gm)), std::min(90.0, std::fabs(Gm) + Reach), 1e-9)
        << p.Name;
    EXPECT_EQ(HorizonGeomagLatitude(Gm) < 0, Gm < 0) << p.Name;
    const int Overhead = AuroraKpThirds(Gm), Horizon = HorizonKpThirds(p.Latitude, p.Longitude);
    EXPECT_EQ(Horizon, AuroraKpThirds(std::fabs(Gm) + Reach)) << p.Name;
    // Low on the horizon needs less than overhead, and by about two whole Kp at these latitudes.
    if (Overhead >= 0) {
      EXPECT_LT(Horizon, Overhead) << p.Name;
    }
  }
  // Edinburgh (geomagnetic 58.1): overhead at 4+, on the horizon at Kp 1.
  EXPECT_EQ(AuroraKpThirds(GeomagneticLatitude(55.9533, -3.1883)), 13);
  EXPECT_EQ(HorizonKpThirds(55.9533, -3.1883), 3);
  // Madrid is beyond Kp 9 overhead but not on the horizon; the equator is beyond both.
  EXPECT_EQ(AuroraKpThirds(GeomagneticLatitude(40.4168, -3.7038)), -1);
  EXPECT_GE(HorizonKpThirds(40.4168, -3.7038), 0);
  EXPECT_EQ(HorizonKpThirds(0, 0), -1);
  EXPECT_EQ(HorizonKpThirds(80.79, -72.76), 0);  // at the pole itself
  EXPECT_EQ(HorizonKpThirds(std::numeric_limits<double>::quiet_NaN(), 0), -1);
}

TEST(AuroraNight, VerdictsFromTheKpAndAGridThatSpeaksForTheNight) {
  using V = TAuroraVerdict;
  const double Lat = 55.9533, Lon = -3.1883;  // Edinburgh: overhead 4+, horizon 1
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
  Old.ForecastTime = Now - 4;  // four days old
  const TDayTable None;        // no forecast at all
  const struct {
    const char* Name;
    TDayTable Table;
    const TAuroraGrid* Grid;
    V Overhead, Horizon;
    bool GridUsed;
  } Cases[] = {
      {"Kp 5- reaches both", Flat(2026, 12, 17, 14), nullptr, V::Possible, V::Possible, false},
      {"Kp 2 reaches the horizon only", Flat(2026, 12, 17, 6), nullptr, V::Unlikely, V::Possible,
       false},
      {"Kp 0 reaches neither", Flat(2026, 12, 17, 0), nullptr, V::Unlikely, V::Unlikely, false},
      {"the forecast does not reach the night", None, nullptr, V::Unknown, V::Unknown, false},
      {"nor does a grid four days old", None, &Old, V::Unknown, V::Unknown, false},
      {"a fresh grid answers where the Kp cannot", None, &Quiet, V::Unlikely, V::Likely, true},
      {"the grid raises a quiet Kp", Flat(2026, 12, 17, 0), &Busy, V::Possible, V::Possible, true},
      {"a quiet grid leaves a storm forecast", Flat(2026, 12, 17, 18), &Quiet, V::Possible,
       V::Likely, true},
  };
  for (const auto& c : Cases) {
    const TNightAurora a = JudgeNightAurora(Night, c.Table, Lat, Lon, c.Grid, Now);
    EXPECT_EQ(a.Overhead, c.Overhead) << c.Name;
    EXPECT_EQ(a.Horizon, c.Horizon) << c.Name;
    EXPECT_EQ(a.GridUsed, c.GridUsed) << c.Name;
    EXPECT_EQ(a.OverheadNeeded, 13) << c.Name;
    EXPECT_EQ(a.HorizonNeeded, 3) << c.Name;
  }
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
