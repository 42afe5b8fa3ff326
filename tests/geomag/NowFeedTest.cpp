// The real-time products: both shapes of each, the values as numbers or strings, bad bodies,
// the estimates in the day table, and their retrieval from a real local server.
#include <gtest/gtest.h>

#include <cmath>

#include "geomag/kp/JsonBody.h"
#include "geomag/net/Retriever.h"
#include "geomag/space/NowFeed.h"
#include "tests/common/LocalServers.h"
#include "tests/common/TestUtil.h"
#include "tests/geomag/AuroraGridText.h"

using namespace Geomag;
using TestUtil::ReadFile;
using TestUtil::WriteFile;

namespace {

TDateTime At(int Y, int Mo, int D, int H, int Mi) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

bool Near(TDateTime a, TDateTime b) { return std::fabs(a - b) < 0.5 / 86400; }

// The 1-minute product as SWPC has published it since April 2026 (not in time order here).
const std::string KpMinuteObjects = R"([
  {"time_tag": "2026-12-17T16:39:00", "kp_index": 6, "estimated_kp": 6.33, "kp": "6P"},
  {"time_tag": "2026-12-17T16:37:00", "kp_index": 5, "estimated_kp": 5.0, "kp": "5Z"},
  {"time_tag": "2026-12-17T14:59:00", "kp_index": 4, "estimated_kp": 4.33, "kp": "4P"}
])";
// The 3-hour product since April 2026, and before: an array of arrays with a header row.
const std::string KpSlotsObjects = R"([
  {"time_tag": "2026-12-17T09:00:00", "Kp": 3.33, "a_running": 18, "station_count": 8},
  {"time_tag": "2026-12-17T12:00:00", "Kp": 5.67, "a_running": 56, "station_count": 8}
])";
const std::string KpSlotsArrays = R"([["time_tag","Kp","a_running","station_count"],
  ["2026-12-17 09:00:00.000","3.33","18","8"],
  ["2026-12-17 12:00:00.000","5.67","56","8"]])";
const std::string FieldNow = R"([{"bt": 14, "bz_gsm": -11.2, "time_tag": "2026-12-17T16:38:00Z"}])";
const std::string FieldOld =
    R"({"Bt": "14", "Bz": "-11.2", "TimeStamp": "2026-12-17 16:38:00.000"})";
const std::string SpeedNow = R"([{"proton_speed": "612", "time_tag": "2026-12-17T16:38:00"}])";
const std::string SpeedOld = R"({"WindSpeed": "612", "TimeStamp": "2026-12-17 16:38:00.000"})";

}  // namespace

TEST(NowFeed, BothShapesOfEachProductRead) {
  const TFeedRead m = ReadFeed(TFeedKind::KpMinute, KpMinuteObjects);
  ASSERT_EQ(m.Reason, "");
  ASSERT_EQ(m.Kp.size(), 3u);  // in time order, whatever the file's order
  EXPECT_TRUE(Near(m.Kp[2].Time, At(2026, 12, 17, 16, 39)));
  EXPECT_EQ(m.Kp[2].Thirds, 19);  // 6.33
  EXPECT_EQ(m.Kp[2].Kp, 6);

  for (const std::string& Body : {KpSlotsObjects, KpSlotsArrays}) {
    const TFeedRead s = ReadFeed(TFeedKind::KpSlots, Body);
    ASSERT_EQ(s.Reason, "") << Body;
    ASSERT_EQ(s.Kp.size(), 2u);
    EXPECT_TRUE(Near(s.Kp[1].Time, At(2026, 12, 17, 12, 0)));
    EXPECT_EQ(s.Kp[1].Thirds, 17);  // 5.67, "6-"
    EXPECT_EQ(s.Kp[1].Kp, 6);
  }
  for (const std::string& Body : {FieldNow, FieldOld}) {
    const TFeedRead f = ReadFeed(TFeedKind::WindField, Body);
    ASSERT_EQ(f.Reason, "") << Body;
    ASSERT_EQ(f.Wind.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Wind[0].Bz, -11.2);
    EXPECT_DOUBLE_EQ(f.Wind[0].Bt, 14);
    EXPECT_TRUE(Near(f.Wind[0].Time, At(2026, 12, 17, 16, 38)));
  }
  for (const std::string& Body : {SpeedNow, SpeedOld}) {
    const TFeedRead f = ReadFeed(TFeedKind::WindSpeed, Body);
    ASSERT_EQ(f.Reason, "") << Body;
    ASSERT_EQ(f.Wind.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Wind[0].Speed, 612);
  }
}

TEST(NowFeed, KeysInAnyCaseAndTheOtherValueNames) {
  // Upper-case keys, kp_index alone, the thirds notation alone.
  const TFeedRead m = ReadFeed(TFeedKind::KpMinute, R"([
    {"TIME_TAG": "2026-12-17T16:00:00", "KP_INDEX": "4"},
    {"time_tag": "2026-12-17T16:01:00", "kp": "5-"}])");
  ASSERT_EQ(m.Reason, "");
  ASSERT_EQ(m.Kp.size(), 2u);
  EXPECT_EQ(m.Kp[0].Thirds, 12);
  EXPECT_EQ(m.Kp[1].Thirds, 14);
}

TEST(NowFeed, BadBodiesAreUnreadableWithTheirReason) {
  // Arrays nested a hundred thousand deep (200 KB, within the cap): as a whole body and as one
  // record's value. Parsing, copying or destroying them would recurse once per level.
  const std::string Deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string DeepInARecord =
      R"([{"time_tag": "2026-12-17T09:00:00", "Kp": 3, "extra": )" + Deep + "}]";
  const struct {
    TFeedKind Kind;
    std::string Body, Reason;
  } Cases[] = {
      {TFeedKind::KpMinute, "", "empty"},
      {TFeedKind::KpMinute, "<!DOCTYPE html><html><body>Not Found</body></html>",
       "an HTML page, not JSON"},
      {TFeedKind::KpMinute, KpMinuteObjects.substr(0, 80), "truncated JSON"},
      {TFeedKind::KpSlots, "[1, 2] x", "not JSON"},
      {TFeedKind::KpSlots, "[1e999999]", "not JSON"},  // a number beyond any double
      {TFeedKind::KpSlots, "42", "unexpected shape"},
      {TFeedKind::KpSlots, "[[1, 2], [3, 4]]", "unexpected shape"},
      {TFeedKind::KpSlots, R"([{"time_tag": "yesterday", "Kp": 3}])", "no readable values"},
      {TFeedKind::KpSlots, R"([{"time_tag": "2026-12-17T09:00:00", "Kp": 12}])",
       "no readable values"},
      {TFeedKind::WindField, R"([{"bt": null, "bz_gsm": null, "time_tag": "2026-12-17T16:38:00"}])",
       "no readable values"},
      {TFeedKind::WindSpeed, FieldNow, "no readable values"},
      {TFeedKind::KpSlots, Deep, "unexpected shape"},
      {TFeedKind::KpSlots, DeepInARecord, "unexpected shape"},
      {TFeedKind::KpSlots, "[[[[[[[[[[]]]]]]]]]]", "unexpected shape"},
      // Brackets inside strings, an escaped quote among them, are no nesting.
      {TFeedKind::KpSlots,
       R"([{"time_tag": "2026-12-17T09:00:00", "Kp": 3, "note": "\"[[[[[[[[[[{{{{{{{{{{"}])", ""},
  };
  for (const auto& c : Cases) EXPECT_EQ(CheckFeed(c.Kind, c.Body), c.Reason) << c.Body;
}

TEST(NowFeed, TimeTags) {
  const struct {
    const char* Text;
    bool Ok;
    int Hour, Min;
  } Cases[] = {
      {"2026-12-17T16:39:00", true, 16, 39},
      {"2026-12-17 16:39:00.000", true, 16, 39},
      {"2026-12-17T16:39:00Z", true, 16, 39},
      {"2026-12-17T18:39:00+02:00", true, 16, 39},
      {"2026-12-17T16:39", true, 16, 39},
      {"2026-12-17T16:39:00X", false, 0, 0},
      {"2026-13-17T16:39:00", false, 0, 0},
      {"17 Dec 2026 16:39", false, 0, 0},
      // Zones: at most 14 hours from UTC, minutes below 60.
      {"2026-12-17T22:09:00+05:30", true, 16, 39},
      {"2026-12-17T22:09:00+0530", true, 16, 39},
      {"2026-12-18T06:39:00+14:00", true, 16, 39},
      {"2026-12-17T02:39:00-14:00", true, 16, 39},
      {"2026-12-17T16:39:00+99:99", false, 0, 0},
      {"2026-12-17T16:39:00+14:01", false, 0, 0},
      {"2026-12-17T16:39:00-15:00", false, 0, 0},
      {"2026-12-17T16:39:00+05:60", false, 0, 0},
  };
  for (const auto& c : Cases) {
    TDateTime t = 0;
    EXPECT_EQ(ParseTimeTag(c.Text, t), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_TRUE(Near(t, At(2026, 12, 17, c.Hour, c.Min))) << c.Text;
    }
  }
}

namespace {

// A day of the table with the first three slots observed and the rest predicted.
TDayTable TableFor(TDateTime Day) {
  TDayTable t;
  TGeomagUTCDateRec r;
  r.UTCDate = Day;
  for (int s = 0; s < 8; ++s) {
    const int Kp = 2;
    const int8_t Flag = s < 3 ? 0 : KpPredicted;
    r.Segment[s] = static_cast<int8_t>(Kp | Flag);
    r.Thirds[s] = static_cast<int8_t>(3 * Kp | Flag);
  }
  TDayTable::AssignMaxKp(r);
  t.MergeDateRec(r);
  return t;
}

}  // namespace

TEST(NowFeed, EstimatesGoIntoTheTableWhereTheHistoryHasNoValue) {
  TNowRead Now;
  Now.Minutes = ReadFeed(TFeedKind::KpMinute, KpMinuteObjects).Kp;
  Now.Slots = ReadFeed(TFeedKind::KpSlots, KpSlotsObjects).Kp;
  const TDateTime Day = At(2026, 12, 17, 0, 0);
  TDayTable t = TableFor(Day);
  Now.ApplyTo(t, At(2026, 12, 17, 16, 40));

  const auto& r = t.UTCDateTab[0];
  EXPECT_EQ(r.Thirds[3], 10 | KpEstimated);  // 09-12: observed by SWPC, not yet in the history
  EXPECT_EQ(r.Thirds[4], 17 | KpEstimated);  // 12-15
  EXPECT_EQ(r.Segment[4], 6 | KpEstimated);
  EXPECT_EQ(r.Thirds[5], 19 | KpEstimated);  // 15-18: the newest minute of the present slot
  EXPECT_EQ(r.Thirds[6], 6 | KpPredicted);   // the future keeps the forecast
  EXPECT_EQ(r.MaxThirds, 19 | KpEstimated);  // the estimated 6.33 is the day's maximum
  EXPECT_EQ(r.MaxKp, 6 | KpEstimated);
  EXPECT_TRUE(t.ValueAt(TView::Detailed, At(2026, 12, 17, 16, 40)).Estimated());

  // A slot the history has keeps the history's value.
  TNowRead Over;
  Over.Slots = {{Day, 7, 21}};
  Over.ApplyTo(t, At(2026, 12, 17, 16, 40));
  EXPECT_EQ(t.UTCDateTab[0].Thirds[0], 6);

  // The present slot's estimate is the newest minute within it and not after now (five
  // minutes of clock difference allowed): at 16:32 that is 16:37's 5.00; just after 15:00,
  // 14:59's belongs to the slot before.
  TKpSample e;
  ASSERT_TRUE(Now.Estimate(At(2026, 12, 17, 16, 32), e));
  EXPECT_EQ(e.Thirds, 15);
  EXPECT_FALSE(Now.Estimate(At(2026, 12, 17, 15, 0) + 1.0 / 86400, e));
  EXPECT_FALSE(Now.Estimate(At(2026, 12, 17, 19, 0), e));
}

TEST(NowFeed, AnEstimateForADayTheTableLacksAddsTheDay) {
  const TDateTime Day = At(2026, 12, 17, 0, 0);
  TDayTable t = TableFor(Day);
  TNowRead Now;
  Now.Slots = {{Day - 1 + 0.875, 5, 16}};  // yesterday 21-24, no history for it yet
  Now.ApplyTo(t, Day + 0.5);
  ASSERT_EQ(t.UTCDateCount, 2);
  EXPECT_EQ(t.UTCDateTab[0].UTCDate, Day - 1);
  EXPECT_EQ(t.UTCDateTab[0].Thirds[7], 16 | KpEstimated);
  EXPECT_EQ(t.UTCDateTab[0].MaxKp, KpNone);  // seven slots still unknown
}

// Retrieval of the products from a real local server.
class FeedRetrieval : public TestUtil::TSuiteServers<FeedRetrieval, ::testing::Test> {
 protected:
  void SetUp() override {
    Servers->Reset();
    Net.HttpHost = Servers->HttpHost();
    Net.FtpHost = "";
    Net.HttpReadTimeoutMs = Net.HttpConnectTimeoutMs = 1000;
  }
  void ServeAll() {
    Servers->Http(FeedUrlPaths[0], "serve", KpMinuteObjects);
    Servers->Http(FeedUrlPaths[1], "serve", KpSlotsArrays);
    Servers->Http(FeedUrlPaths[2], "serve", FieldOld);
    Servers->Http(FeedUrlPaths[3], "serve", SpeedNow);
  }
  std::vector<std::string> FetchNow() {
    const TNowReport r = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
    std::vector<std::string> Out;
    for (const auto& d : r.Feed)
      Out.push_back(d.Outcome == TDocOutcome::Failed ? d.Reason : OutcomeText(d.Outcome));
    return Out;
  }

  TestUtil::TTempDir Dir;
  TRetrievalSettings Net;
  TFixedClock Clock{At(2026, 12, 17, 16, 40)};
  TDocumentSet Docs{Dir.Dir()};
  std::atomic<bool> Cancel{false};
};

using Strings = std::vector<std::string>;

TEST_F(FeedRetrieval, EachProductStoredAsItCameThenAskedConditionally) {
  ServeAll();
  EXPECT_EQ(FetchNow(), (Strings{"new", "new", "new", "new"}));
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::KpMinute)), KpMinuteObjects);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::WindField)), FieldOld);
  EXPECT_EQ(FetchNow(), (Strings{"unchanged", "unchanged", "unchanged", "unchanged"}));
  EXPECT_EQ(Servers->Count(std::string("304 GET ") + FeedUrlPaths[0]), 1);

  const TNowRead r = LoadFeeds(Dir.Dir(), Clock.UTCNow());
  EXPECT_EQ(r.Minutes.size(), 3u);
  EXPECT_EQ(r.Slots.size(), 2u);
  EXPECT_TRUE(r.Wind.HasField && r.Wind.HasSpeed);
  EXPECT_DOUBLE_EQ(r.Wind.Speed, 612);
}

TEST_F(FeedRetrieval, ABrokenFeedCostsOnlyItself) {
  ServeAll();
  ASSERT_EQ(FetchNow(), (Strings{"new", "new", "new", "new"}));
  // A stored copy of each; now the server sends an HTML page, truncated JSON, a 404 and a
  // body over the cap.
  Servers->Http(FeedUrlPaths[0], "serve", "<html><body>Service Unavailable</body></html>",
                "&modified=2030000000");
  Servers->Http(FeedUrlPaths[1], "serve", KpSlotsObjects.substr(0, 60), "&modified=2030000000");
  Servers->Http(FeedUrlPaths[2], "status", "", "&code=404");
  Servers->Http(FeedUrlPaths[3], "serve", "[" + std::string(70 * 1024, ' ') + "]",
                "&modified=2030000000");
  EXPECT_EQ(FetchNow(), (Strings{"an HTML page, not JSON", "truncated JSON", "HTTP 404",
                                 "larger than 64 KiB"}));
  // Every stored copy stays as it was.
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::KpMinute)), KpMinuteObjects);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::KpSlots)), KpSlotsArrays);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::WindField)), FieldOld);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::WindSpeed)), SpeedNow);
}

TEST_F(FeedRetrieval, AProductFromTheFutureIsRefusedAndTheStoredCopyKept) {
  ServeAll();
  ASSERT_EQ(FetchNow(), (Strings{"new", "new", "new", "new"}));
  // The clock reads 16:40. Every row in 2099, or six minutes ahead: refused. A row ahead beside
  // one of the present reads (the present one is shown).
  const std::string FutureMinute = R"([{"time_tag": "2099-01-01T00:00:00", "estimated_kp": 9}])";
  const struct {
    std::string Body;
    std::string Want;
  } Cases[] = {
      {FutureMinute, "every row dated ahead of the clock"},
      {R"([{"time_tag": "2026-12-17T16:46:00", "Kp": 9}])", "every row dated ahead of the clock"},
      {R"([{"bt": 40, "bz_gsm": -30, "time_tag": "2099-12-17T16:38:00Z"}])",
       "every row dated ahead of the clock"},
      {R"([{"proton_speed": "700", "time_tag": "2026-12-17T16:44:00"},
           {"proton_speed": "900", "time_tag": "2099-12-17T16:38:00"}])",
       "new"},
  };
  for (int k = 0; k < FeedCount; ++k)
    Servers->Http(FeedUrlPaths[k], "serve", Cases[k].Body, "&modified=2030000000");
  EXPECT_EQ(FetchNow(), (Strings{Cases[0].Want, Cases[1].Want, Cases[2].Want, Cases[3].Want}));
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::KpMinute)), KpMinuteObjects);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::KpSlots)), KpSlotsArrays);
  EXPECT_EQ(ReadFile(Docs.FeedPath(TFeedKind::WindField)), FieldOld);
  EXPECT_DOUBLE_EQ(LoadFeeds(Dir.Dir(), Clock.UTCNow()).Wind.Speed, 700);
}

TEST_F(FeedRetrieval, TheAuroraGridAndTheMessagesComeWithTheProducts) {
  // The grid (gzip-encoded by the server when asked) and the messages are fetched with the
  // products, checked, stored, and read with them; broken bodies keep the stored copies.
  const std::string Grid =
      AuroraGridText([](int Lon, int Lat) { return Lon == 10 && Lat == 65 ? 40 : 0; });
  const std::string Messages =
      R"([{"product_id": "K05A", "issue_datetime": "2026-12-17 10:00:00.000", "message": )"
      R"("Space Weather Message Code: ALTK05\r\nSerial Number: 1\r\nIssue Time: 2026 Dec 17 )"
      R"(1000 UTC\r\n\r\nALERT: Geomagnetic K-index of 5\r\nThreshold Reached: 2026 Dec 17 )"
      R"(0959 UTC\r\n"}])";
  Net.HttpReadTimeoutMs = 10000;  // the server compresses the grid first, on a busy machine
  ServeAll();
  Servers->Http(AuroraGridUrlPath, "gzip", Grid);
  Servers->Http(MessagesUrlPath, "serve", Messages);
  const TNowReport First = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
  EXPECT_EQ(First.Aurora.Outcome, TDocOutcome::New) << First.Aurora.Reason;
  EXPECT_EQ(First.Messages.Outcome, TDocOutcome::New) << First.Messages.Reason;
  EXPECT_TRUE(First.AnyNew());
  EXPECT_EQ(ReadFile(Docs.AuroraPath()), Grid);

  const TDocumentsRead Read = Docs.LoadBase(Clock.UTCNow());
  ASSERT_TRUE(Read.Aurora && Read.Aurora->Ok()) << Read.Aurora->Reason;
  EXPECT_EQ(Read.Aurora->Grid.At(10, 65), 40);
  ASSERT_TRUE(Read.Messages && Read.Messages->Reason.empty()) << Read.Messages->Reason;
  EXPECT_EQ(Read.Messages->Messages.size(), 1u);

  Servers->Http(AuroraGridUrlPath, "serve", Grid.substr(0, 5000), "&modified=2030000000");
  Servers->Http(MessagesUrlPath, "serve", "<html>Busy</html>", "&modified=2030000000");
  const TNowReport Second = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
  EXPECT_EQ(Second.Aurora.Reason, "truncated JSON");
  EXPECT_EQ(Second.Messages.Reason, "an HTML page, not JSON");
  EXPECT_FALSE(Second.AnyNew());
  EXPECT_EQ(ReadFile(Docs.AuroraPath()), Grid);
  EXPECT_EQ(ReadFile(Docs.MessagesPath()), Messages);
}

TEST_F(FeedRetrieval, AGridDatedFarFromTheClockIsRefusedAndTheStoredOneKept) {
  // The clock reads 16:40 on 17 December 2026. A grid observed more than five minutes ahead of
  // it, or with a time more than a day behind it, would be shown as the present: refused.
  ServeAll();
  const std::string Stored =
      AuroraGridText([](int, int) { return 7; }, "2026-12-17T16:30:00Z", "2026-12-17T17:10:00Z");
  Servers->Http(AuroraGridUrlPath, "serve", Stored);
  ASSERT_EQ(TRetriever(Net, Docs, Clock).FetchNow(Cancel).Aurora.Outcome, TDocOutcome::New);
  const struct {
    const char* Observation;
    const char* Forecast;
    const char* Reason;  // "" when taken
  } Cases[] = {
      {"2099-01-01T00:00:00Z", "2099-01-01T00:40:00Z", "dated ahead of this computer's clock"},
      {"2026-12-17T16:46:00Z", "2026-12-17T17:30:00Z", "dated ahead of this computer's clock"},
      {"1999-01-01T00:00:00Z", "1999-01-01T00:40:00Z", "more than a day old"},
      {"2026-12-16T16:39:00Z", "2026-12-16T17:20:00Z", "more than a day old"},
      {"2026-12-17T16:45:00Z", "2026-12-17T17:25:00Z", ""},
  };
  std::string Kept = Stored;
  for (const auto& c : Cases) {
    const std::string Body = AuroraGridText([](int, int) { return 90; }, c.Observation, c.Forecast);
    // A server time no clock takes, so that every request asks for the whole file.
    Servers->Http(AuroraGridUrlPath, "serve", Body, "&modified=2030000000");
    const TDocReport r = TRetriever(Net, Docs, Clock).FetchNow(Cancel).Aurora;
    EXPECT_EQ(r.Reason, c.Reason) << c.Observation;
    EXPECT_EQ(r.Outcome, *c.Reason ? TDocOutcome::Failed : TDocOutcome::New) << c.Observation;
    if (!*c.Reason) Kept = Body;
    EXPECT_TRUE(ReadFile(Docs.AuroraPath()) == Kept) << c.Observation;
  }
}

TEST_F(FeedRetrieval, StoredFeedsDoNotTouchTheDocumentsOrTheirResult) {
  // The documents' retrieval fails as before whatever the feeds do, and reading the feeds
  // never makes a document unreadable.
  ServeAll();
  FetchNow();
  const TRetrievalReport Docs3 = TRetriever(Net, Docs, Clock).Fetch(Cancel);
  EXPECT_EQ(Docs3.Result, 9999);
  const TDocumentsRead Read = WithEstimates(Docs.LoadBase(Clock.UTCNow()), Clock.UTCNow());
  EXPECT_FALSE(Read.AnyStored);
  EXPECT_EQ(Read.Table.UTCDateCount, 0);  // feeds alone make no chart
  EXPECT_FALSE(Read.HasEstimate);
  EXPECT_TRUE(Read.Feeds.Read(TFeedKind::KpMinute));
}

TEST_F(FeedRetrieval, TheXrayAndTheScalesComeWithTheProductsEachAtItsOwnCost) {
  // The clock reads 16:40 on 17 December 2026; the X-ray minutes are of that afternoon.
  const std::string Xray =
      R"([{"time_tag":"2026-12-17T16:30:00Z","satellite":18,"flux":2.1e-6,"energy":"0.1-0.8nm"},)"
      R"({"time_tag":"2026-12-17T16:31:00Z","satellite":18,"flux":7.2e-5,"energy":"0.1-0.8nm"}])";
  const std::string Scales =
      TestUtil::ReadFile(std::string(AUROSCOPE_FIXTURES) + "/solar/noaa-scales.json");
  ServeAll();
  Servers->Http(XrayUrlPath, "serve", Xray);
  Servers->Http(ScalesUrlPath, "serve", Scales);
  const TNowReport First = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
  EXPECT_EQ(First.Xray.Outcome, TDocOutcome::New) << First.Xray.Reason;
  EXPECT_EQ(First.Scales.Outcome, TDocOutcome::New) << First.Scales.Reason;
  const TDocumentsRead Read = Docs.LoadBase(Clock.UTCNow());
  ASSERT_EQ(Read.Solar.Xray.size(), 2u);
  EXPECT_EQ(FlareClassOf(XrayAt(Read.Solar.Xray, Clock.UTCNow()).Peak.Flux).Text(), "M7.2");
  ASSERT_TRUE(Read.Solar.HasScales());
  EXPECT_EQ(Read.Solar.Scales.Now().G, 2);

  // Asked conditionally; then an X-ray product from the future and broken scales: each refused,
  // its stored copy kept, and the other products unharmed.
  const TNowReport Second = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
  EXPECT_EQ(Second.Xray.Outcome, TDocOutcome::Unchanged);
  EXPECT_EQ(Second.Scales.Outcome, TDocOutcome::Unchanged);
  Servers->Http(XrayUrlPath, "serve",
                R"([{"time_tag":"2099-12-17T16:31:00Z","flux":1e-3,"energy":"0.1-0.8nm"}])",
                "&modified=2030000000");
  Servers->Http(ScalesUrlPath, "serve", Scales.substr(0, 100), "&modified=2030000000");
  Servers->Http(FeedUrlPaths[3], "serve", SpeedNow, "&modified=2030000000");
  const TNowReport Third = TRetriever(Net, Docs, Clock).FetchNow(Cancel);
  EXPECT_EQ(Third.Xray.Reason, "every row dated ahead of the clock");
  EXPECT_EQ(Third.Scales.Reason, "truncated JSON");
  EXPECT_EQ(Third.Feed[3].Outcome, TDocOutcome::New);
  EXPECT_EQ(ReadFile(Docs.XrayPath()), Xray);
  EXPECT_EQ(ReadFile(Docs.ScalesPath()), Scales);
}
