// MET Norway's compact location forecast read for its cloud cover, and a night's clouds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "geomag/sky/CloudForecast.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;

namespace {

TDateTime At(const char* Text) {
  int Y, Mo, D, H = 0, Mi = 0;
  std::sscanf(Text, "%d-%d-%dT%d:%d", &Y, &Mo, &D, &H, &Mi);
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

// A compact forecast in the service's shape: each entry with the instant's details and the
// summaries of the next hours; Cloud < 0 leaves cloud_area_fraction out.
std::string Compact(const std::vector<std::pair<std::string, double>>& Entries) {
  std::string s = R"({"type":"Feature","geometry":{"type":"Point","coordinates":[18.96,69.65,10]},)"
                  R"("properties":{"meta":{"updated_at":"2026-12-17T14:51:07Z","units":{)"
                  R"("air_pressure_at_sea_level":"hPa","air_temperature":"celsius",)"
                  R"("cloud_area_fraction":"%","precipitation_amount":"mm"}},"timeseries":[)";
  for (size_t i = 0; i < Entries.size(); ++i) {
    const auto& [Time, Cloud] = Entries[i];
    s += std::string(i ? "," : "") + R"({"time":")" + Time +
         R"(","data":{"instant":{"details":{"air_pressure_at_sea_level":1003.4,)"
         R"("air_temperature":-6.1,)" +
         (Cloud < 0 ? "" : R"("cloud_area_fraction":)" + std::to_string(Cloud) + ",") +
         R"("relative_humidity":81.2,"wind_from_direction":193.4,"wind_speed":3.1}},)"
         R"("next_1_hours":{"summary":{"symbol_code":"cloudy"},)"
         R"("details":{"precipitation_amount":0.0}}}})";
  }
  return s + "]}}";
}

}  // namespace

TEST(CloudForecast, ReadsTheHourlyCoverInTimeOrder) {
  const TCloudRead r = ReadClouds(Compact({{"2026-12-17T16:00:00Z", 12.5},
                                           {"2026-12-17T15:00:00Z", 100},
                                           {"2026-12-17T17:00:00Z", -1},  // no cloud value
                                           {"2026-12-17T18:00:00Z", 0},
                                           {"2026-12-17T18:00:00Z", 40},  // twice: the cloudier
                                           {"not a time", 50}}));
  ASSERT_TRUE(r.Why.Ok()) << ReasonText(r.Why);
  ASSERT_EQ(r.Samples.size(), 3u);
  EXPECT_EQ(r.Samples[0].Time, At("2026-12-17T15:00"));
  EXPECT_EQ(r.Samples[0].Percent, 100);
  EXPECT_EQ(r.Samples[1].Percent, 12.5);
  EXPECT_EQ(r.Samples[2].Time, At("2026-12-17T18:00"));
  EXPECT_EQ(r.Samples[2].Percent, 40);
}

TEST(CloudForecast, UnreadableBodiesSayWhy) {
  const std::string Good = Compact({{"2026-12-17T15:00:00Z", 20}});
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Reason;
  } Cases[] = {
      {"empty", " \r\n", "empty"},
      {"error page", "<!DOCTYPE html><html><body>503</body></html>", "an HTML page, not JSON"},
      {"cut off", Good.substr(0, Good.size() / 2), "truncated JSON"},
      {"not JSON", "cloud_area_fraction=20", "not JSON"},
      {"an array", "[1,2,3]", "unexpected shape"},
      {"no timeseries", R"({"type":"Feature","properties":{"meta":{}}})", "unexpected shape"},
      {"nested too deep", std::string(5000, '[') + std::string(5000, ']'), "unexpected shape"},
      {"no cloud values", Compact({{"2026-12-17T15:00:00Z", -1}}), "no readable values"},
      {"cover beyond 100",
       R"({"properties":{"timeseries":[{"time":"2026-12-17T15:00:00Z","data":{"instant":)"
       R"({"details":{"cloud_area_fraction":140}}}}]}})",
       "no readable values"},
      {"cover as text",
       R"({"properties":{"timeseries":[{"time":"2026-12-17T15:00:00Z","data":{"instant":)"
       R"({"details":{"cloud_area_fraction":"20"}}}}]}})",
       "no readable values"},
  };
  for (const auto& c : Cases) {
    const TCloudRead r = ReadClouds(c.Bytes);
    EXPECT_EQ(ReasonText(r.Why), c.Reason) << c.Name;
    EXPECT_TRUE(r.Samples.empty()) << c.Name;
    EXPECT_EQ(ReasonText(CheckClouds(c.Bytes)), c.Reason) << c.Name;
  }
}

TEST(CloudForecast, StoredCopy) {
  TestUtil::TTempDir Dir;
  const std::string Path = Dir.File(CloudsFileName);
  EXPECT_FALSE(LoadClouds(Path).Stored);
  TestUtil::WriteFile(Path, Compact({{"2026-12-17T15:00:00Z", 20}}));
  TStoredClouds s = LoadClouds(Path);
  EXPECT_TRUE(s.Stored);
  EXPECT_TRUE(s.Read.Why.Ok());
  EXPECT_EQ(s.Read.Samples.size(), 1u);
  TestUtil::WriteFile(Path, std::string(StoredCloudsCap + 1, ' '));
  s = LoadClouds(Path);
  EXPECT_TRUE(s.Stored);
  EXPECT_EQ(s.Read.Why.Code, TReasonCode::StoredFileTooLarge);
}

TEST(CloudForecast, NightMeanAndLongestClearStretch) {
  // Hourly from 15:00 to 23:00, then six-hourly as the service gives the later days.
  const std::vector<double> Hourly = {80, 20, 10, 50, 0, 5, 25, 95, 29};
  std::vector<TCloudSample> s;
  for (size_t h = 0; h < Hourly.size(); ++h)
    s.push_back({At("2026-12-17T15:00") + (h / 24.0), Hourly[h]});
  s.push_back({At("2026-12-18T00:00"), 10});
  s.push_back({At("2026-12-18T06:00"), 10});
  s.push_back({At("2026-12-18T12:00"), 90});
  struct {
    const char* Name;
    const char* From;
    const char* To;
    bool Known;
    int Mean;
    const char* ClearFrom;  // nullptr: no clear stretch
    const char* ClearTo;
  } const Cases[] = {
      // 80 20 10 50 0 5 25: mean 190/7; the stretch 19:00..22:00 beats 16:00..18:00.
      {"evening", "2026-12-17T15:00", "2026-12-17T22:00", true, 27, "2026-12-17T19:00",
       "2026-12-17T22:00"},
      // 22:00 is 95 %; the rest clear, and six-hourly spans run to the end of the dark hours.
      {"into the six-hourly", "2026-12-17T22:00", "2026-12-18T07:30", true, 36, "2026-12-17T23:00",
       "2026-12-18T07:30"},
      // The samples' times count, not their spans: 15:00's value begins before 15:30.
      {"from the half hour", "2026-12-17T15:30", "2026-12-17T17:00", true, 20, "2026-12-17T16:00",
       "2026-12-17T17:00"},
      {"all cloudy", "2026-12-17T22:00", "2026-12-17T23:00", true, 95, nullptr, nullptr},
      {"before the forecast", "2026-12-16T15:00", "2026-12-17T08:00", false, 0, nullptr, nullptr},
      {"empty dark hours", "2026-12-17T18:00", "2026-12-17T18:00", false, 0, nullptr, nullptr},
  };
  for (const auto& c : Cases) {
    const TCloudNight n = CloudsOverNight(s, At(c.From), At(c.To));
    EXPECT_EQ(n.Known, c.Known) << c.Name;
    EXPECT_EQ(n.MeanPercent, c.Mean) << c.Name;
    EXPECT_EQ(n.HasClear, c.ClearFrom != nullptr) << c.Name;
    if (c.ClearFrom == nullptr || !n.HasClear) continue;
    EXPECT_NEAR(n.ClearFrom, At(c.ClearFrom), 1e-6) << c.Name;
    EXPECT_NEAR(n.ClearTo, At(c.ClearTo), 1e-6) << c.Name;
  }
  // Three hourly spans make three hours exactly, for a rule that asks for "at least 3 h".
  EXPECT_EQ(CloudsOverNight(s, At("2026-12-17T15:00"), At("2026-12-17T22:00")).ClearHours(), 3);
  EXPECT_FALSE(CloudsOverNight({}, At("2026-12-17T15:00"), At("2026-12-18T07:00")).Known);
}
