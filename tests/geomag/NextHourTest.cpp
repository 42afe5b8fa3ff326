// The next hour: the propagated solar wind and the hemispheric power read from their fixtures,
// Newell's coupling and its levels, the trend and its kept rows, "look now", and the two
// products' retrieval from a real local server.
#include <gtest/gtest.h>

#include <cmath>

#include "geomag/kp/JsonBody.h"
#include "geomag/net/Retriever.h"
#include "geomag/space/LookNow.h"
#include "geomag/space/NextHour.h"
#include "tests/common/LocalServers.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;
using TestUtil::ReadFile;

namespace {

TDateTime At(int H, int Mi, int D = 8) {
  return DateTime::EncodeDateTime(2023, 10, D, H, Mi, 0, 0);
}

bool Near(TDateTime a, TDateTime b) { return std::fabs(a - b) < 0.5 / 86400; }

std::string Fixture(const char* Name) {
  return ReadFile(std::string(AUROSCOPE_FIXTURES) + "/nexthour/" + Name);
}

// A row measured at M minutes past 19:00 that arrives D minutes later.
TArrivalRow Row(int M, int D, double Speed, double By, double Bz) {
  TArrivalRow r;
  r.Measured = At(19, 0) + M / 1440.0;
  r.Arrives = r.Measured + D / 1440.0;
  r.Speed = Speed;
  r.By = By;
  r.Bz = Bz;
  return r;
}

}  // namespace

TEST(NextHour, NewellCouplingsWorkedValuesAndLevels) {
  const struct {
    double Speed, By, Bz, Shown;
    TCouplingLevel Level;
  } Cases[] = {
      {600, 8, -12, 26.7, TCouplingLevel::VeryHigh},
      {400, 0, -5, 8.6, TCouplingLevel::Moderate},
      {400, 5, 0, 3.4, TCouplingLevel::Low},
      {400, 0, 5, 0, TCouplingLevel::Low},
      // The clock angle's sign does not matter; a speed of 0 couples nothing.
      {400, -5, 0, 3.4, TCouplingLevel::Low},
      {0, 0, -20, 0, TCouplingLevel::Low},
      // The bounds: the level follows the number as shown.
      {500, 0, -8.85, 17.0, TCouplingLevel::High},
  };
  for (const auto& c : Cases) {
    const double k = NewellCoupling(c.Speed, c.By, c.Bz);
    EXPECT_DOUBLE_EQ(CouplingShown(k), c.Shown) << c.Speed << " " << c.By << " " << c.Bz;
    EXPECT_EQ(CouplingLevelOf(k), c.Level) << c.Speed << " " << c.By << " " << c.Bz;
  }
  EXPECT_STREQ(CouplingLevelName(TCouplingLevel::VeryHigh), "very high");
}

TEST(NextHour, ThePropagatedFixtureReadsInOrderWithItsRefusedRow) {
  const TPropagatedRead r = ReadPropagatedWind(Fixture("propagated-solar-wind-1-hour.json"));
  ASSERT_TRUE(r.Why.Ok()) << ReasonText(r.Why);
  // 50 minutes, one refused: its arrival (19:20) precedes its measurement (19:40).
  EXPECT_EQ(r.Refused, 1);
  ASSERT_EQ(r.Rows.size(), 49u);
  for (size_t i = 1; i < r.Rows.size(); ++i) EXPECT_LT(r.Rows[i - 1].Measured, r.Rows[i].Measured);
  EXPECT_FALSE(r.Rows[12].Speed);  // a null cell stays missing

  // At 20:00 the newest row lacks Bz: the newest complete one is 19:58's, arriving at 20:38.
  const TNextHour h =
      NextHourAt(r, ReadHemiPower(Fixture("aurora-nowcast-hemi-power.txt")), At(20, 0));
  ASSERT_TRUE(h.HasWind);
  EXPECT_TRUE(Near(h.Row.Measured, At(19, 58)));
  EXPECT_TRUE(Near(h.Row.Arrives, At(20, 38)));
  EXPECT_EQ(h.MinutesToArrival(At(20, 0)), 38);
  EXPECT_EQ(h.MinutesToArrival(At(20, 40)), -2);
  EXPECT_DOUBLE_EQ(CouplingShown(h.Coupling), 26.7);
  EXPECT_EQ(h.Level, TCouplingLevel::VeryHigh);
  // The last power line is "n/a": the one before it stands.
  ASSERT_TRUE(h.HasPower);
  EXPECT_TRUE(Near(h.Power.Observed, At(19, 50)));
  EXPECT_EQ(h.Power.North, 52);
  EXPECT_EQ(h.Power.South, 40);
  // A row measured after the present is not yet the present's.
  EXPECT_TRUE(Near(NextHourAt(r, {}, At(19, 30)).Row.Measured, At(19, 35)));
}

TEST(NextHour, BadBodiesAreRefusedWithTheirReason) {
  const struct {
    const char* Body;
    TReasonCode Wind, Power;
  } Cases[] = {
      {"", TReasonCode::Empty, TReasonCode::Empty},
      {"<html>busy</html>", TReasonCode::HtmlPage, TReasonCode::HtmlPage},
      {"[[\"time_tag\",\"speed\"", TReasonCode::TruncatedJson, TReasonCode::NoReadableValues},
      {"# only comments\n2023-10-08_19:55 2023-10-08_20:35 n/a n/a\n", TReasonCode::NotJson,
       TReasonCode::NoReadableValues},
      // Every row refused: arriving before it was measured.
      {R"([["time_tag","speed","bz","propagated_time_tag"],)"
       R"(["2023-10-08 19:40:00","500","-3","2023-10-08 19:20:00"]])",
       TReasonCode::NoReadableValues, TReasonCode::NoReadableValues},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(ReadPropagatedWind(c.Body).Why.Code, c.Wind) << c.Body;
    EXPECT_EQ(ReadHemiPower(c.Body).Why.Code, c.Power) << c.Body;
  }
  // Both products dated wholly ahead of the clock are refused at download.
  EXPECT_EQ(ReadPropagatedWindAt(Fixture("propagated-solar-wind-1-hour.json"), At(19, 0)).Why.Code,
            TReasonCode::DatedAhead);
  EXPECT_EQ(ReadHemiPowerAt(Fixture("aurora-nowcast-hemi-power.txt"), At(19, 0)).Why.Code,
            TReasonCode::DatedAhead);
  EXPECT_TRUE(ReadHemiPowerAt(Fixture("aurora-nowcast-hemi-power.txt"), At(19, 30)).Why.Ok());
}

TEST(NextHour, TheKeptRowsMakeSixHoursOfTrendAndStayBounded) {
  // Yesterday evening's rows kept, then today's product: the kept text holds six hours of
  // arrivals before the product's last, today's row where both have a minute.
  TPropagatedRead Kept, Wind;
  for (int m = -600; m < 0; ++m) Kept.Rows.push_back(Row(m, 40, 400, 0, -2));
  for (int m = -10; m < 50; ++m) Wind.Rows.push_back(Row(m, 40, 600, 8, -12));
  const TPropagatedRead Back = ReadPropagatedWind(KeptTrendText(Kept, Wind));
  ASSERT_TRUE(Back.Why.Ok());
  EXPECT_TRUE(Near(Back.Rows.back().Arrives, At(20, 29)));
  EXPECT_TRUE(Near(Back.Rows.front().Arrives, At(14, 29)));
  EXPECT_EQ(Back.Rows.size(), 361u);
  EXPECT_EQ(*Back.Rows[350].Bz, -12);

  const std::vector<TTrendPoint> Trend = TrendAt(Back, Wind, At(20, 0));
  ASSERT_FALSE(Trend.empty());
  EXPECT_TRUE(Near(Trend.front().Arrives, At(14, 29)));
  EXPECT_TRUE(Near(Trend.back().Arrives, At(20, 29)));
  EXPECT_DOUBLE_EQ(CouplingShown(Trend.back().Coupling), 26.7);
  for (size_t i = 1; i < Trend.size(); ++i) EXPECT_LE(Trend[i - 1].Arrives, Trend[i].Arrives);
}

TEST(NextHour, LookNowOncePerEpisodeInTheDarkOnly) {
  // Tromsø, 8 October 2023: dark from about 18:00 UTC, daylight at noon.
  const double Lat = 69.65, Lon = 18.96;
  auto Strong = [](TDateTime Day, int Minutes, double Bz) {
    std::vector<TArrivalRow> Rows;
    for (int m = 0; m < Minutes; ++m) {
      TArrivalRow r = Row(m, 40, 600, 8, Bz);
      r.Measured += Day;
      r.Arrives += Day;
      Rows.push_back(r);
    }
    return Rows;
  };
  TLookNowStretch s;
  // 14 minutes of high coupling are not yet a stretch; 16 are, and its peak is named.
  EXPECT_FALSE(SustainedCoupling(Strong(0, 14, -12), TCouplingLevel::High, At(20, 0)).Found);
  s = SustainedCoupling(Strong(0, 16, -12), TCouplingLevel::High, At(20, 0));
  ASSERT_TRUE(s.Found);
  EXPECT_TRUE(Near(s.From, At(19, 40)));
  EXPECT_DOUBLE_EQ(CouplingShown(s.Coupling), 26.7);
  EXPECT_FALSE(SustainedCoupling(Strong(0, 30, -3), TCouplingLevel::High, At(20, 0)).Found);

  TestUtil::TTempDir Dir;
  const std::string File = Dir.Dir() + "LookNow.txt";
  {
    TLookNow Look(File);
    // In daylight nothing; quiet counts as told.
    EXPECT_FALSE(Look.Check(Strong(-8.0 / 24, 30, -12), TCouplingLevel::High, Lat, Lon, At(12, 0),
                            false, 0, s));
    EXPECT_TRUE(s.Found);
    TLookNow Quiet;
    EXPECT_FALSE(
        Quiet.Check(Strong(0, 30, -12), TCouplingLevel::High, Lat, Lon, At(20, 0), true, 0, s));
    EXPECT_FALSE(
        Quiet.Check(Strong(0, 40, -12), TCouplingLevel::High, Lat, Lon, At(20, 10), false, 0, s));
    // Another notice popped up five minutes ago: wait; then once, and not again as it goes on.
    EXPECT_FALSE(Look.Check(Strong(0, 30, -12), TCouplingLevel::High, Lat, Lon, At(20, 0), false,
                            At(19, 55), s));
    EXPECT_TRUE(Look.Check(Strong(0, 30, -12), TCouplingLevel::High, Lat, Lon, At(20, 6), false,
                           At(19, 55), s));
    EXPECT_FALSE(
        Look.Check(Strong(0, 45, -12), TCouplingLevel::High, Lat, Lon, At(20, 20), false, 0, s));
  }
  // After a restart the same episode is not told again; a new one an hour later is.
  TLookNow Again(File);
  EXPECT_FALSE(
      Again.Check(Strong(0, 50, -12), TCouplingLevel::High, Lat, Lon, At(20, 25), false, 0, s));
  EXPECT_TRUE(Again.Check(Strong(2.0 / 24, 30, -12), TCouplingLevel::High, Lat, Lon, At(22, 0),
                          false, 0, s));
}

class NextHourRetrieval : public TestUtil::TSuiteServers<NextHourRetrieval, ::testing::Test> {
 protected:
  void SetUp() override {
    Servers->Reset();
    Net.HttpHost = Servers->HttpHost();
    Net.FtpHost = "";
    Net.HttpReadTimeoutMs = Net.HttpConnectTimeoutMs = 1000;
  }
  TNowReport FetchNow() { return TRetriever(Net, Docs, Clock).FetchNow(Cancel); }

  TestUtil::TTempDir Dir;
  TRetrievalSettings Net;
  TFixedClock Clock{At(20, 0)};
  TDocumentSet Docs{Dir.Dir()};
  std::atomic<bool> Cancel{false};
};

TEST_F(NextHourRetrieval, BothProductsStoredKeptAndEachFailureCostsOnlyItself) {
  // Served as last changed at 19:59 on 8 October 2023, before the test's clock.
  const std::string Modified = "&modified=1696795140";
  const std::string Wind = Fixture("propagated-solar-wind-1-hour.json");
  const std::string Power = Fixture("aurora-nowcast-hemi-power.txt");
  Servers->Http(PropagatedWindUrlPath, "serve", Wind, Modified);
  Servers->Http(HemiPowerUrlPath, "serve", Power, Modified);
  TNowReport r = FetchNow();
  EXPECT_EQ(r.PropagatedWind.Outcome, TDocOutcome::New) << r.PropagatedWind.Reason;
  EXPECT_EQ(r.HemiPower.Outcome, TDocOutcome::New) << r.HemiPower.Reason;
  EXPECT_TRUE(r.AnyNew());
  EXPECT_EQ(ReadFile(Dir.Dir() + PropagatedWindFileName), Wind);
  EXPECT_EQ(ReadFile(Dir.Dir() + HemiPowerFileName), Power);
  TNextHourRead Read = LoadNextHour(Dir.Dir());
  EXPECT_EQ(Read.Kept.Rows.size(), 49u);
  EXPECT_TRUE(NextHourAt(Read.Wind, Read.Power, At(20, 0)).HasPower);

  // Asked conditionally next time; then one broken, one gone: each keeps its stored copy.
  r = FetchNow();
  EXPECT_EQ(r.PropagatedWind.Outcome, TDocOutcome::Unchanged) << r.PropagatedWind.Reason;
  EXPECT_EQ(Servers->Count(std::string("304 GET ") + HemiPowerUrlPath), 1);
  Servers->Http(PropagatedWindUrlPath, "serve", Wind.substr(0, 300), "&modified=1696795200");
  Servers->Http(HemiPowerUrlPath, "status", "", "&code=404");
  r = FetchNow();
  EXPECT_EQ(r.PropagatedWind.Reason, "truncated JSON");
  EXPECT_EQ(r.HemiPower.Reason, "HTTP 404");
  EXPECT_FALSE(r.AnyNew());
  EXPECT_EQ(ReadFile(Dir.Dir() + PropagatedWindFileName), Wind);
  EXPECT_EQ(ReadFile(Dir.Dir() + HemiPowerFileName), Power);
  Read = LoadNextHour(Dir.Dir());
  EXPECT_EQ(Read.Kept.Rows.size(), 49u);
  EXPECT_TRUE(Read.Wind.Why.Ok());
}
