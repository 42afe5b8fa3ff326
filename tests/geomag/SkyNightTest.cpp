// The Kp a place needs for aurora on its horizon, the cloud cover at an instant, and a whole
// night put together for its verdict.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/AuroraNight.h"
#include "geomag/sky/SkyNight.h"
#include "support/DateTime.h"

using namespace Geomag;

namespace {

TEST(Horizon, NeedsLessThanOverheadByTheReachPoleward) {
  struct TCase {
    const char* Name;
    double Latitude, Longitude;
    int Horizon;
  } const Cases[] = {
      // Worked out apart: the geomagnetic latitude (67.49, 58.12, -49.59, 43.12, 2.72) against
      // the calibrated horizon line.
      {"Tromso", 69.65, 18.96, 0},    {"Edinburgh", 55.95, -3.19, 16},
      {"Hobart", -42.88, 147.33, 22}, {"Madrid", 40.42, -3.70, 26},
      {"Equator", 0, 0, -1},          {"NotFinite", std::nan(""), 0, -1},
  };
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(HorizonKpThirds(c.Latitude, c.Longitude), c.Horizon);
    if (!std::isfinite(c.Latitude)) continue;
    const int Overhead = AuroraKpThirds(GeomagneticLatitude(c.Latitude, c.Longitude));
    // Never more than overhead; a place beyond Kp 9 overhead may still see it low.
    if (Overhead >= 0) {
      EXPECT_LE(c.Horizon, Overhead);
    }
  }
}

TEST(SkyNight, CloudCoverAtAnInstantStandsUntilTheNextSampleOrSixHours) {
  const TDateTime H = 1.0 / 24, T0 = 46370;
  const std::vector<TCloudSample> Samples = {{T0, 10}, {T0 + H, 80}, {T0 + 8 * H, 50}};
  const struct {
    double Hours, Percent;
  } Cases[] = {{-0.5, -1}, {0, 10}, {0.5, 10},  {1.5, 80}, {6.9, 80},
               {7.5, -1},  {8, 50}, {13.9, 50}, {14.5, -1}};
  for (const auto& c : Cases) {
    SCOPED_TRACE(c.Hours);
    EXPECT_EQ(CloudPercentAt(Samples, T0 + c.Hours * H), c.Percent);
  }
  EXPECT_EQ(CloudPercentAt({}, T0), -1);
}

TEST(SkyNight, AWinterNightGathersMoonCloudsAndNeedsForItsVerdict) {
  const double Lat = 69.65, Lon = 18.96;
  const TDateTime Noon = DateTime::EncodeDateTime(2026, 12, 17, 12, 0, 0, 0);
  const TNight Night = NextNights(Lat, Lon, Noon, 1).front();
  ASSERT_TRUE(Night.Dark.Any());
  std::vector<TCloudSample> Overcast;
  for (TDateTime t = Night.Dark.From - 0.5; t < Night.Dark.To + 0.5; t += 1.0 / 24)
    Overcast.push_back({t, 100});
  const TDayTable NoTable;

  const TSkyNight Cloudy = JudgeSkyNight(Night, NoTable, Lat, Lon, Overcast);
  EXPECT_EQ(Cloudy.Sky.Verdict, TSky::No);
  EXPECT_TRUE(Cloudy.Clouds.Known);
  EXPECT_EQ(Cloudy.Clouds.MeanPercent, 100);
  EXPECT_TRUE(Cloudy.Moon.Dark);
  EXPECT_EQ(Cloudy.Kp.OverheadThirds, 1);
  EXPECT_EQ(Cloudy.Kp.HorizonThirds, 0);
  EXPECT_EQ(Cloudy.Kp.ForecastThirds, -1);

  // Nothing tells of that night: its verdict is unknown, never "maybe".
  const TSkyNight Unknown = JudgeSkyNight(Night, NoTable, Lat, Lon, {});
  EXPECT_EQ(Unknown.Sky.Verdict, TSky::Unknown);
  EXPECT_FALSE(Unknown.Clouds.Known);

  // Midsummer: no dark hours, nothing else looked at.
  const TNight Summer =
      NextNights(Lat, Lon, DateTime::EncodeDateTime(2026, 6, 21, 12, 0, 0, 0), 1).front();
  const TSkyNight Light = JudgeSkyNight(Summer, NoTable, Lat, Lon, Overcast);
  EXPECT_EQ(Light.Sky.Verdict, TSky::No);
  ASSERT_EQ(Light.Sky.Reasons.size(), 1u);
  EXPECT_EQ(Light.Sky.Reasons[0], TSkyReason::NoDarkHours);
  EXPECT_FALSE(Light.Moon.Dark);
  EXPECT_FALSE(Light.Clouds.Known);
}

}  // namespace
