// The cloud forecast fetched from a local stand-in for the weather host: the request names the
// place to two decimals and the program by name, version and page; Expires is kept (nothing is
// asked before it); a stored copy is asked for conditionally and a 304 keeps it; a body that is
// not the forecast changes nothing; nothing is sent when the clouds are off or without a place.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>

#include "geomag/net/Fetch.h"
#include "geomag/net/Retriever.h"
#include "geomag/sky/CloudRetrieval.h"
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

// The forecast for another point ("lon,lat" as GeoJSON writes it).
std::string ForecastAt(const std::string& Point) {
  std::string f = Forecast;
  f.replace(f.find("18.96,69.65"), 11, Point);
  return f;
}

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
  Serve("serve", ForecastAt("147.33,-42.88"), 30);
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

TEST_F(CloudRetrieval, AnAnswerForAnotherPlaceIsRefused) {
  Serve("serve", Forecast, 30);
  ASSERT_EQ(Fetch().Outcome, TDocOutcome::New);
  const TCloudsStamp Before = Stamp();
  const long long Newer = 1696816260 + 3600;
  // The place asked for is 69.65, 18.96 (rounded from 69.6492, 18.9553).
  for (const char* Point : {"0,0", "18.96,69.8", "19.1,69.65"}) {
    Clock.Step(31 * 60);
    Serve("serve", ForecastAt(Point), 30, Newer);
    const TDocReport r = Fetch();
    EXPECT_EQ(r.Reason, "forecast for another place") << Point;
    EXPECT_EQ(Stored(), Forecast) << Point;
    EXPECT_EQ(Stamp().Expires, Before.Expires) << Point;
  }
  // The service's own rounding of the point is within its terms.
  Clock.Step(31 * 60);
  Serve("serve", ForecastAt("18.9553,69.6492"), 30, Newer);
  EXPECT_EQ(Fetch().Outcome, TDocOutcome::New);
  // Where and how the point is compared.
  const struct {
    const char* Point;
    double Latitude, Longitude;
    bool Ok;
  } Cases[] = {
      {"18.96,69.65", 69.6, 19.05, true},
      {"18.96,69.65", 69.5, 18.96, false},
      {"-179.97,-16.5", -16.5, 179.98, true},  // across the date line
      {"179.97,-16.5", -16.5, -179.95, true},
      {"0,90", 90, 120, true},    // a pole has no longitude
      {"", 69.65, 18.96, false},  // no point at all
  };
  for (const auto& c : Cases) {
    std::string Body = Forecast;
    if (*c.Point == '\0') {
      const size_t From = Body.find(R"("geometry")");
      Body.erase(From, Body.find("]},", From) + 3 - From);
    } else {
      Body = ForecastAt(c.Point);
    }
    EXPECT_EQ(CheckCloudsAt(Body, c.Latitude, c.Longitude).Ok(), c.Ok)
        << c.Point << " " << c.Latitude << " " << c.Longitude;
  }
}

TEST_F(CloudRetrieval, RetryAfterOn429And503IsHonouredUpToADay) {
  const struct {
    int Code;
    std::string RetryAfter;
    double Minutes;  // how long nothing is asked
  } Cases[] = {
      {503, "600", 10}, {429, "7200", 120}, {429, "86400000", 24 * 60},  // bounded to a day
      {503, "", 0},     // none: asked again at the next look
      {500, "600", 0},  // another status says nothing of when to come back
  };
  for (const auto& c : Cases) {
    Servers->Reset();
    std::filesystem::remove(Dir.File(CloudsStampName));
    Servers->Http(
        CloudsUrlPath, "status", "",
        "&code=" + std::to_string(c.Code) + (c.RetryAfter.empty() ? "" : "&retry=" + c.RetryAfter));
    const std::string Name = std::to_string(c.Code) + " " + c.RetryAfter;
    EXPECT_EQ(Fetch().Reason, "HTTP " + std::to_string(c.Code)) << Name;
    AppIni::TSettings Settings(Dir.File("none.ini"));
    Settings.Set(AppIni::TKey::WeatherClouds, 1);
    AppIni::TPlace Place;
    Place.Set = true;
    Place.Latitude = 69.6492;
    Place.Longitude = 18.9553;
    if (c.Minutes > 0) {
      EXPECT_NEAR(Stamp().NotBefore, Clock.UTCNow() + c.Minutes / 1440, 2.0 / 86400) << Name;
      Clock.Step(c.Minutes * 60 - 60);
      EXPECT_FALSE(CloudsDue(Settings, Place, Clock.UTCNow(), Stamp())) << Name;
      EXPECT_EQ(Fetch().Outcome, TDocOutcome::NotTried) << Name;
      EXPECT_EQ(Requests(), 1) << Name;
      Clock.Step(120);
    }
    EXPECT_TRUE(CloudsDue(Settings, Place, Clock.UTCNow(), Stamp())) << Name;
    EXPECT_EQ(Fetch().Outcome, TDocOutcome::Failed) << Name;
    EXPECT_EQ(Requests(), 2) << Name;
  }
  // A date is read too, and the stored copy's place and expiry stay beside it.
  Servers->Reset();
  Serve("serve", Forecast, 30);
  ASSERT_EQ(Fetch().Outcome, TDocOutcome::New);
  const TCloudsStamp Before = Stamp();
  Clock.Step(31 * 60);
  const std::time_t Later = std::time(nullptr) + 3600;
  char Date[64];
  std::strftime(Date, sizeof Date, "%a, %d %b %Y %H:%M:%S GMT", std::gmtime(&Later));
  Servers->Http(CloudsUrlPath, "status", "", "&code=503&retry=" + TestUtil::UrlEncode(Date));
  EXPECT_EQ(Fetch().Reason, "HTTP 503");
  EXPECT_NEAR(Stamp().NotBefore, Clock.UTCNow() + 1.0 / 24, 5.0 / 86400);
  EXPECT_EQ(Stamp().Latitude, Before.Latitude);
  EXPECT_EQ(Stamp().Expires, Before.Expires);
  EXPECT_TRUE(LoadCloudsFor(Dir.Dir(), 69.6492, 18.9553).Stored);
}

TEST_F(CloudRetrieval, RedirectsStayOnTheConfiguredHost) {
  Servers->Http("/elsewhere", "serve", Forecast);
  Servers->Http(
      CloudsUrlPath, "redirect", "",
      "&location=" + TestUtil::UrlEncode("http://" + Servers->Http2Host() + "/elsewhere"));
  const TDocReport Away = Fetch();
  EXPECT_EQ(Away.Reason, "redirected to another host");
  EXPECT_EQ(Servers->Count("GET /elsewhere"), 0);  // the place never went there
  EXPECT_FALSE(TestUtil::Exists(Dir.File(CloudsFileName)));
  // Within the host (a relative location too) the redirect is followed.
  Servers->Http(CloudsUrlPath, "redirect", "", "&location=" + TestUtil::UrlEncode("/elsewhere"));
  EXPECT_EQ(Fetch().Outcome, TDocOutcome::New);
  EXPECT_EQ(Servers->Count("GET /elsewhere"), 1);
  const struct {
    const char* From;
    const char* To;
    TRedirects Policy;
    bool Allowed;
  } Cases[] = {
      {"https://api.met.no/a", "https://api.met.no/b", TRedirects::SameHost, true},
      {"https://api.met.no/a", "http://api.met.no/b", TRedirects::SameHost, false},
      {"https://api.met.no/a", "http://api.met.no/b", TRedirects::AnyHost, false},
      {"http://api.met.no/a", "https://api.met.no/b", TRedirects::SameHost, true},
      {"https://api.met.no/a", "https://evil.example/b", TRedirects::SameHost, false},
      {"https://api.met.no/a", "https://evil.example/b", TRedirects::AnyHost, true},
      {"https://API.met.no/a", "https://api.met.no:443/b", TRedirects::SameHost, true},
      {"http://127.0.0.1:8080/a", "http://127.0.0.1:8081/b", TRedirects::SameHost, false},
      {"https://api.met.no/a", "https://api.met.no.evil.example/b", TRedirects::SameHost, false},
      {"https://api.met.no/a", "ftp://api.met.no/b", TRedirects::AnyHost, false},
  };
  for (const auto& c : Cases)
    EXPECT_EQ(RedirectAllowed(c.From, c.To, c.Policy), c.Allowed) << c.From << " -> " << c.To;
}
