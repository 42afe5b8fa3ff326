// The cloud forecast fetched from a local stand-in for the weather host: the request names the
// place to two decimals and the program by name, version and page; Expires is kept (nothing is
// asked before it); a stored copy is asked for conditionally and a 304 keeps it; a body that is
// not the forecast changes nothing; nothing is sent when the clouds are off or without a place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geomag/CloudRetrieval.h"
#include "geomag/Retriever.h"
#include "support/Settings.h"
#include "tests/common/LocalServers.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;
using TestUtil::ReadFile;

namespace {

TDateTime At(int Y, int Mo, int D, int H, int Mi) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}
long long Epoch(TDateTime t) { return std::llround((t - 25569) * 86400); }

const std::string Forecast =
    R"({"type":"Feature","geometry":{"type":"Point","coordinates":[18.96,69.65,10]},)"
    R"("properties":{"meta":{"updated_at":"2026-12-17T14:51:07Z"},"timeseries":[)"
    R"({"time":"2026-12-17T16:00:00Z","data":{"instant":{"details":{"cloud_area_fraction":12.5}}}},)"
    R"({"time":"2026-12-17T17:00:00Z","data":{"instant":{"details":{"cloud_area_fraction":80}}}}]}})";

}  // namespace

class CloudRetrieval : public TestUtil::TSuiteServers<CloudRetrieval, ::testing::Test> {
 protected:
  void SetUp() override {
    Servers->Reset();
    Net.HttpHost = Servers->HttpHost();
    Net.WeatherHost = Servers->HttpHost();
    Net.FtpHost = "";
    Net.Clouds = true;
    Net.HttpReadTimeoutMs = Net.HttpConnectTimeoutMs = 1000;
  }
  // Serves Body with an Expires Minutes after the clock's present; Modified: its Last-Modified
  // in epoch seconds (0: the server's default).
  void Serve(const std::string& Mode, const std::string& Body, int Minutes,
             long long Modified = 0) {
    std::string Extra = "&expires=" + std::to_string(Epoch(Clock.UTCNow() + Minutes / 1440.0));
    if (Modified != 0) Extra += "&modified=" + std::to_string(Modified);
    Servers->Http(CloudsUrlPath, Mode, Body, Extra);
  }
  TDocReport Fetch(double Latitude = 69.6492, double Longitude = 18.9553) {
    return TRetriever(Net, Docs, Clock).FetchClouds(Latitude, Longitude, Cancel);
  }
  int Requests() { return Servers->Count(std::string("GET ") + CloudsUrlPath); }
  std::string Last() { return Servers->Call(std::string("/_ctl/last?key=") + CloudsUrlPath); }
  std::string Stored() { return ReadFile(Dir.File(CloudsFileName)); }
  TCloudsStamp Stamp() { return ReadCloudsStamp(Dir.File(CloudsStampName)); }

  TestUtil::TTempDir Dir;
  TRetrievalSettings Net;
  TFixedClock Clock{At(2026, 12, 17, 16, 40)};
  TDocumentSet Docs{Dir.Dir()};
  std::atomic<bool> Cancel{false};
};

TEST_F(CloudRetrieval, AskedByNameForThePlaceThenNotBeforeItExpires) {
  Serve("serve", Forecast, 30);
  const TDocReport First = Fetch();
  ASSERT_EQ(First.Outcome, TDocOutcome::New) << First.Reason;
  EXPECT_EQ(Stored(), Forecast);
  const std::string Agent = CloudsUserAgent();
  EXPECT_EQ(Agent.rfind("Auroscope/", 0), 0u);
  EXPECT_NE(Agent.find(ProjectPage), std::string::npos);
  EXPECT_EQ(Last(), "query=lat=69.65&lon=18.96\nagent=" + Agent + "\nsince=");
  ASSERT_TRUE(Stamp().Read);
  EXPECT_NEAR(Stamp().Expires, Clock.UTCNow() + 30 / 1440.0, 1.5 / 86400);
  EXPECT_EQ(LoadCloudsFor(Dir.Dir(), 69.6492, 18.9553).Read.Samples.size(), 2u);
  EXPECT_FALSE(LoadCloudsFor(Dir.Dir(), 69.7, 18.9553).Stored);  // another place's copy

  // Before Expires nothing is sent, however often it is asked.
  Clock.Step(29 * 60);
  EXPECT_EQ(Fetch().Outcome, TDocOutcome::NotTried);
  EXPECT_EQ(Requests(), 1);

  // After it: a conditional request; the 304 keeps the copy and brings the next expiry.
  Clock.Step(2 * 60);
  Serve("serve", Forecast, 45);
  EXPECT_EQ(Fetch().Outcome, TDocOutcome::Unchanged);
  EXPECT_EQ(Servers->Count(std::string("304 GET ") + CloudsUrlPath), 1);
  EXPECT_NE(Last().find("since=Mon, 09 Oct 2023 01:51:00 GMT"), std::string::npos) << Last();
  EXPECT_EQ(Stored(), Forecast);
  EXPECT_NEAR(Stamp().Expires, Clock.UTCNow() + 45 / 1440.0, 1.5 / 86400);
}

TEST_F(CloudRetrieval, ABodyThatIsNotTheForecastChangesNothing) {
  Serve("serve", Forecast, 30);
  ASSERT_EQ(Fetch().Outcome, TDocOutcome::New);
  const TCloudsStamp Before = Stamp();
  const long long Newer = 1696816260 + 3600;  // later than the stored copy: answered whole
  const struct {
    const char* Mode;
    std::string Body;
    const char* Reason;
  } Cases[] = {
      {"serve", "<!DOCTYPE html><html><body>Service unavailable</body></html>",
       "an HTML page, not JSON"},
      {"serve", Forecast.substr(0, Forecast.size() - 40), "truncated JSON"},
      {"serve", R"({"type":"Feature","properties":{}})", "unexpected shape"},
      {"status", "", "HTTP 503"},
  };
  for (const auto& c : Cases) {
    Clock.Step(31 * 60);
    Servers->Http(CloudsUrlPath, c.Mode, c.Body, "&code=503&modified=" + std::to_string(Newer));
    const TDocReport r = Fetch();
    EXPECT_EQ(r.Outcome, TDocOutcome::Failed) << c.Reason;
    EXPECT_EQ(r.Reason, c.Reason);
    EXPECT_EQ(Stored(), Forecast) << c.Reason;
    EXPECT_EQ(Stamp().Expires, Before.Expires) << c.Reason;
  }
}

TEST_F(CloudRetrieval, AnotherPlaceIsAskedForWholeAtOnce) {
  Serve("serve", Forecast, 30);
  ASSERT_EQ(Fetch().Outcome, TDocOutcome::New);
  // Before the first place's expiry, and without If-Modified-Since: the copy is not its own.
  EXPECT_EQ(Fetch(-42.8821, 147.3272).Outcome, TDocOutcome::New);
  EXPECT_EQ(Last(), "query=lat=-42.88&lon=147.33\nagent=" + CloudsUserAgent() + "\nsince=");
  EXPECT_EQ(Stamp().Latitude, "-42.88");
  EXPECT_EQ(Stamp().Longitude, "147.33");
}

TEST_F(CloudRetrieval, NothingSentWhenOffOrWithoutAPlace) {
  Serve("serve", Forecast, 30);
  const double Nan = std::nan("");
  Net.Clouds = false;
  EXPECT_EQ(Fetch().Outcome, TDocOutcome::NotTried);
  Net.Clouds = true;
  EXPECT_EQ(Fetch(Nan, 18.9).Outcome, TDocOutcome::NotTried);
  EXPECT_EQ(Fetch(91, 18.9).Outcome, TDocOutcome::NotTried);
  EXPECT_EQ(Fetch(69.6, -180.5).Outcome, TDocOutcome::NotTried);
  EXPECT_EQ(Requests(), 0);
  EXPECT_FALSE(TestUtil::Exists(Dir.File(CloudsFileName)));
  EXPECT_FALSE(TestUtil::Exists(Dir.File(CloudsStampName)));
}

TEST(CloudRequest, CoordinatesToTwoDecimalsWithAPoint) {
  const struct {
    double Degrees;
    const char* Text;
  } Cases[] = {{69.6492, "69.65"}, {-3.1883, "-3.19"},  {18.9553, "18.96"}, {60, "60"},
               {12.5, "12.5"},     {-0.004, "0"},       {0.006, "0.01"},    {-180, "-180"},
               {89.999, "90"},     {147.3272, "147.33"}};
  for (const auto& c : Cases) EXPECT_EQ(CoordinateText(c.Degrees), c.Text) << c.Degrees;
  EXPECT_EQ(CoordinateText(std::nan("")), "");
  EXPECT_EQ(CloudsQuery(69.6492, 18.9553), "?lat=69.65&lon=18.96");
  EXPECT_EQ(CloudsQuery(90.5, 0), "");
}

TEST(CloudRequest, ProjectPageIsTheMetainfoHomepage) {
  const std::string Metainfo = ReadFile(std::string(AUROSCOPE_SOURCE_DIR) +
                                        "/data/io.github.tavelyn.Auroscope.metainfo.xml");
  EXPECT_NE(Metainfo.find(std::string("<url type=\"homepage\">") + ProjectPage + "</url>"),
            std::string::npos);
}

TEST(CloudRequest, ExpiryAndWhenAFetchIsDue) {
  const TDateTime Now = At(2026, 12, 17, 16, 40);
  EXPECT_NEAR(CloudsExpiry(-1, Now), Now + CloudsDefaultWait, 1e-9);
  EXPECT_NEAR(CloudsExpiry(Epoch(Now + 0.02), Now), Now + 0.02, 1e-6);
  EXPECT_NEAR(CloudsExpiry(Epoch(Now - 1), Now), Now, 1e-9);  // in the past
  EXPECT_NEAR(CloudsExpiry(Epoch(Now + 30), Now), Now + CloudsLongestWait, 1e-9);

  TestUtil::TTempDir Dir;
  AppIni::TSettings Settings(Dir.File("Auroscope.ini"));
  EXPECT_EQ(Settings.Int(AppIni::TKey::WeatherClouds), 0);  // off unless the user turns it on
  EXPECT_EQ(Settings.Text(AppIni::TKey::WeatherHost), "https://api.met.no");
  const AppIni::TPlace Tromso{true, 69.6492, 18.9553, ""}, NoPlace{}, Pole{true, 95, 0, ""};
  TCloudsStamp Fresh{true, Now + 0.01, "69.65", "18.96"}, Stale = Fresh, Elsewhere = Fresh;
  Stale.Expires = Now;
  Elsewhere.Latitude = "69.7";
  const struct {
    const char* Name;
    int Clouds;
    AppIni::TPlace Place;
    TCloudsStamp Stamp;
    bool Due;
  } Cases[] = {
      {"off", 0, Tromso, TCloudsStamp{}, false},
      {"no place", 1, NoPlace, TCloudsStamp{}, false},
      {"no such place", 1, Pole, TCloudsStamp{}, false},
      {"nothing stored", 1, Tromso, TCloudsStamp{}, true},
      {"not expired", 1, Tromso, Fresh, false},
      {"expired", 1, Tromso, Stale, true},
      {"another place", 1, Tromso, Elsewhere, true},
  };
  for (const auto& c : Cases) {
    Settings.Set(AppIni::TKey::WeatherClouds, c.Clouds);
    EXPECT_EQ(CloudsDue(Settings, c.Place, Now, c.Stamp), c.Due) << c.Name;
  }
  // The stamp as written reads back; a damaged one does not.
  ASSERT_TRUE(WriteCloudsStamp(Dir.File(CloudsStampName), Fresh));
  const TCloudsStamp Back = ReadCloudsStamp(Dir.File(CloudsStampName));
  EXPECT_TRUE(Back.Read);
  EXPECT_NEAR(Back.Expires, Fresh.Expires, 1.0 / 86400);
  EXPECT_TRUE(SameCloudsPlace(Back, 69.6492, 18.9553));
  TestUtil::WriteFile(Dir.File(CloudsStampName), "Expires=soon\nLatitude=69.65\nLongitude=18.96\n");
  EXPECT_FALSE(ReadCloudsStamp(Dir.File(CloudsStampName)).Read);
}
