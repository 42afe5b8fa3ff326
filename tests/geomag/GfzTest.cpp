// GFZ Potsdam's answers read and checked, the requests' periods, and the two indexes fetched,
// stored and kept against the local test server.
#include <gtest/gtest.h>

#include <cmath>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Gfz.h"
#include "geomag/kp/Kp.h"
#include "geomag/net/Retriever.h"
#include "support/Settings.h"
#include "tests/common/LocalServers.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;
using TestUtil::ReadFile;
using TestUtil::WriteFile;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/gfz/";
const std::string KpBody = ReadFile(Fx + "kp.json");
const std::string Hp30Body = ReadFile(Fx + "hp30.json");
const TDateTime Now = DateTime::EncodeDateTime(2023, 10, 9, 12, 0, 0, 0);

TDateTime At(int Day, int Hour, int Min = 0) {
  return DateTime::EncodeDateTime(2023, 10, Day, Hour, Min, 0, 0);
}

}  // namespace

TEST(GfzRead, KpWithItsStatusAndHp30OpenEnded) {
  const TGfzRead Kp = ReadGfz(TGfzIndex::Kp, KpBody);
  ASSERT_TRUE(Kp.Why.Ok()) << ReasonText(Kp.Why);
  // The missing last interval (-1) is left out; thirds from GFZ's three decimals.
  ASSERT_EQ(Kp.Values.size(), 7u);
  EXPECT_DOUBLE_EQ(Kp.Values[0].Start, At(8, 0));
  EXPECT_EQ(Kp.Values[0].Thirds, 7);   // 2.333 is 2+
  EXPECT_EQ(Kp.Values[2].Thirds, 14);  // 4.667 is 5-
  EXPECT_EQ(Kp.Values[3].Status, TGfzStatus::Definitive);
  EXPECT_EQ(Kp.Values[4].Status, TGfzStatus::Nowcast);
  EXPECT_DOUBLE_EQ(Kp.Values[6].Start, At(9, 6));
  const TGfzRead Hp = ReadGfz(TGfzIndex::Hp30, Hp30Body);
  ASSERT_TRUE(Hp.Why.Ok()) << ReasonText(Hp.Why);
  ASSERT_EQ(Hp.Values.size(), 4u);
  EXPECT_DOUBLE_EQ(Hp.Values[1].Start, At(9, 9, 30));
  EXPECT_EQ(Hp.Values[2].Thirds, 33);  // 11: above the top of Kp's scale
  EXPECT_EQ(Hp.Values[2].Status, TGfzStatus::None);
}

TEST(GfzRead, MalformedAnswersAreRefusedWithAReason) {
  const std::string T2 = R"("datetime": ["2023-10-09T00:00:00Z", "2023-10-09T03:00:00Z"])";
  struct {
    const char* Name;
    TGfzIndex Index;
    std::string Body;
    const char* Why;
  } const Cases[] = {
      {"empty", TGfzIndex::Kp, " \n", "empty"},
      {"an error page", TGfzIndex::Kp, "<html>502</html>", "an HTML page, not JSON"},
      {"cut off", TGfzIndex::Kp, KpBody.substr(0, 120), "truncated JSON"},
      {"a list", TGfzIndex::Kp, "[1, 2]", "unexpected shape"},
      {"no status for Kp", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [1, 2]})", "unexpected shape"},
      {"lengths differ", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [1], "status": ["def", "def"]})",
       "unexpected shape"},
      {"another index's answer", TGfzIndex::Hp30,
       "{" + T2 + R"(, "Kp": [1, 2], "status": ["def", "def"]})", "unexpected shape"},
      {"Kp above 9", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [1, 9.333], "status": ["def", "def"]})",
       "unexpected shape"},
      {"not a third", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [1, 2.5], "status": ["def", "def"]})",
       "unexpected shape"},
      {"negative other than -1", TGfzIndex::Kp,
       "{" + T2 + R"(, "Kp": [1, -2], "status": ["def", "def"]})", "unexpected shape"},
      {"unknown status", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [1, 2], "status": ["def", "final"]})",
       "unexpected shape"},
      {"not a slot's start", TGfzIndex::Kp,
       R"({"datetime": ["2023-10-09T01:00:00Z"], "Kp": [1], "status": ["def"]})",
       "unexpected shape"},
      {"not a time", TGfzIndex::Hp30, R"({"datetime": ["yesterday"], "Hp30": [1]})",
       "unexpected shape"},
      {"all missing", TGfzIndex::Kp, "{" + T2 + R"(, "Kp": [-1, -1], "status": ["pre", "pre"]})",
       "no readable values"},
  };
  for (const auto& c : Cases) {
    const TGfzRead r = ReadGfz(c.Index, c.Body);
    EXPECT_EQ(ReasonText(r.Why), c.Why) << c.Name;
    EXPECT_TRUE(r.Values.empty()) << c.Name;
  }
  // An answer dated entirely ahead of the clock is refused at download.
  EXPECT_EQ(ReadGfzAt(TGfzIndex::Kp, KpBody, At(7, 12)).Why.Code, TReasonCode::DatedAhead);
  EXPECT_TRUE(ReadGfzAt(TGfzIndex::Kp, KpBody, Now).Why.Ok());
}

TEST(GfzRead, RequestsCoverTheViewsWholeDays) {
  EXPECT_EQ(GfzRequest(TGfzIndex::Kp, GfzPeriodAt(TGfzIndex::Kp, Now)),
            "/app/json/?start=2023-08-31T00:00:00Z&end=2023-10-09T23:59:59Z&index=Kp&status=all");
  EXPECT_EQ(GfzRequest(TGfzIndex::Hp30, GfzPeriodAt(TGfzIndex::Hp30, Now)),
            "/app/json/?start=2023-10-07T00:00:00Z&end=2023-10-09T23:59:59Z&index=Hp30");
}

namespace {

class GfzRetrieval : public TestUtil::TSuiteServers<GfzRetrieval, ::testing::Test> {
 protected:
  void SetUp() override {
    Servers->Reset();
    Net.HttpHost = Servers->HttpHost();
    Net.FtpHost.clear();
    Net.GfzHost = Servers->Http2Host();
    Net.HttpReadTimeoutMs = Net.HttpConnectTimeoutMs = 1000;
  }
  void ServeDocuments() {
    const std::string Today = std::string(AUROSCOPE_FIXTURES) + "/today/";
    Servers->Http(HistoryUrlPath, "serve", ReadFile(Today + "GMHistory.txt"));
    Servers->Http(ForecastUrlPath, "serve", ReadFile(Today + "GMForecast.txt"));
    Servers->Http(OutlookUrlPath, "serve", ReadFile(Today + "GMOutlook.txt"));
  }
  TRetrievalReport Get() { return TRetriever(Net, Docs, Clock).Fetch(Cancel); }
  std::string Stored(TGfzIndex Index) const { return ReadFile(Docs.GfzPath(Index)); }

  TestUtil::TTempDir Dir;
  TRetrievalSettings Net;
  TFixedClock Clock{Now};
  TDocumentSet Docs{Dir.Dir()};
  std::atomic<bool> Cancel{false};
};

}  // namespace

TEST_F(GfzRetrieval, BothIndexesStoredWithTheDocumentsAndTheProgramNamed) {
  ServeDocuments();
  // The old host sends the requests on to the service's host.
  Servers->Http(GfzUrlPath, "redirect", "",
                "&location=" + TestUtil::UrlEncode("http://" + Servers->HttpHost() + "/gfz"));
  Servers->Http("/gfz", "serve", KpBody);
  const TRetrievalReport r = Get();
  EXPECT_EQ(r.Result, 0);
  EXPECT_EQ(r.Gfz[0].Outcome, TDocOutcome::New) << r.Gfz[0].Reason;
  EXPECT_EQ(Stored(TGfzIndex::Kp), KpBody);
  const std::string Last = Servers->Call("/_ctl/last?key=" + TestUtil::UrlEncode(GfzUrlPath));
  EXPECT_NE(Last.find("start=2023-10-07T00:00:00Z&end=2023-10-09T23:59:59Z&index=Hp30"),
            std::string::npos)
      << Last;
  EXPECT_NE(Last.find("agent=Auroscope/"), std::string::npos) << Last;
  // The Hp30 request got the Kp answer: refused, nothing stored, and it costs only itself.
  EXPECT_EQ(r.Gfz[1].Outcome, TDocOutcome::Failed);
  EXPECT_EQ(r.Gfz[1].Reason, "unexpected shape");
  EXPECT_FALSE(std::filesystem::exists(Docs.GfzPath(TGfzIndex::Hp30)));
  EXPECT_TRUE(LoadGfz(TGfzIndex::Kp, Docs.GfzPath(TGfzIndex::Kp)).Why.Ok());
}

TEST_F(GfzRetrieval, AFailureKeepsTheStoredCopyAndCostsOnlyItself) {
  ServeDocuments();
  WriteFile(Docs.GfzPath(TGfzIndex::Kp), KpBody);
  WriteFile(Docs.GfzPath(TGfzIndex::Hp30), Hp30Body);
  struct {
    const char* Name;
    const char* Mode;
    std::string Body, Extra, Why;
  } const Cases[] = {
      {"server error", "status", "", "&code=503", "HTTP 503"},
      {"error page", "serve", "<html><body>Service unavailable</body></html>", "",
       "an HTML page, not JSON"},
      {"cut off", "serve", KpBody.substr(0, 80), "", "truncated JSON"},
  };
  for (const auto& c : Cases) {
    Servers->Http(GfzUrlPath, c.Mode, c.Body, c.Extra);
    const TRetrievalReport r = Get();
    EXPECT_EQ(r.Result, 0) << c.Name;
    for (const TDocReport& g : r.Gfz) EXPECT_EQ(g.Reason, c.Why) << c.Name;
    EXPECT_EQ(Stored(TGfzIndex::Kp), KpBody) << c.Name;
    EXPECT_EQ(Stored(TGfzIndex::Hp30), Hp30Body) << c.Name;
  }
  // Without a host GFZ is not asked at all.
  Net.GfzHost.clear();
  const TRetrievalReport r = Get();
  EXPECT_EQ(r.Gfz[0].Outcome, TDocOutcome::NotTried);
  EXPECT_EQ(Servers->Count("GET " + std::string(GfzUrlPath)), 6);
}

TEST_F(GfzRetrieval, TheSettingNamesTheServiceByDefault) {
  EXPECT_EQ(TRetrievalSettings::From(AppIni::TSettings(Dir.File("none.ini"))).GfzHost,
            "https://kp.gfz.de");
  WriteFile(Dir.File("a.ini"), "[GFZ]\nHost=127.0.0.1:1\n");
  const TRetrievalSettings s = TRetrievalSettings::From(AppIni::TSettings(Dir.File("a.ini")));
  EXPECT_EQ(s.GfzBase(), "http://127.0.0.1:1");
}

TEST(GfzTable, DefinitiveValuesReplaceAndTheNowcastOnlyFillsWhatSwpcHasNotTold) {
  // One day: slot 0 observed by SWPC (4.33), slot 1 SWPC's estimate (3.00), slot 2 predicted
  // (2.00), the rest empty.
  TDayTable Table;
  TGeomagUTCDateRec Day;
  Day.UTCDate = std::floor(At(9, 0));
  std::fill(std::begin(Day.Segment), std::end(Day.Segment), KpNone);
  std::fill(std::begin(Day.Thirds), std::end(Day.Thirds), KpNone);
  Day.MaxKp = Day.MaxThirds = KpNone;
  Day.Segment[0] = 4;
  Day.Thirds[0] = 13;
  Day.Segment[2] = 2 | KpPredicted;
  Day.Thirds[2] = 6 | KpPredicted;
  ASSERT_EQ(Table.MergeDateRec(Day), 0);
  ASSERT_EQ(Table.SetEstimate(At(9, 3), 3, 9), 0);
  const TDateTime Clock = At(9, 13);  // slots up to 09-12 have ended, 12-15 is running
  struct {
    const char* Name;
    int Hour, Thirds;
    bool Definitive;
    int Taken;          // SetGfz's answer
    const char* Shows;  // the slot afterwards: notation, kind, source, status
  } const Cases[] = {
      {"nowcast over SWPC's observed", 0, 7, false, 1, "4+ observed SWPC "},
      {"nowcast over SWPC's estimate", 3, 7, false, 1, "3o estimated SWPC "},
      {"nowcast over a prediction", 6, 14, false, 0, "5- estimated GFZ pre"},
      {"nowcast into an empty slot", 9, 2, false, 0, "1- estimated GFZ pre"},
      {"nowcast within the hour after the slot", 12, 2, false, 1, "- "},
      {"definitive over SWPC's observed", 0, 7, true, 0, "2+ observed GFZ def"},
      {"definitive over a nowcast", 6, 12, true, 0, "4o observed GFZ def"},
      {"nowcast over a definitive value", 6, 20, false, 1, "4o observed GFZ def"},
      {"definitive in a running slot", 12, 5, true, 1, "- "},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(Table.SetGfz(At(9, c.Hour), c.Thirds, c.Definitive, Clock), c.Taken) << c.Name;
    const TKp k = KpAt(Table, TView::Detailed, At(9, c.Hour));
    EXPECT_EQ(k.Notation() + " " + k.KindName() + (k.Has() ? " " : "") + k.SourceName() +
                  (k.Has() ? " " : "") + k.StatusName(),
              c.Shows)
        << c.Name;
  }
  // A day GFZ alone has is added; once all eight slots have a value the maximum names its source.
  for (int h = 0; h < 24; h += 3)
    EXPECT_EQ(Table.SetGfz(At(8, h), h == 6 ? 20 : 4, true, Clock), 0);
  const TKp Max = KpAt(Table, TView::Outlook, At(8, 0));
  EXPECT_EQ(Max.Notation(), "7-");
  EXPECT_STREQ(Max.StatusName(), "def");
}
