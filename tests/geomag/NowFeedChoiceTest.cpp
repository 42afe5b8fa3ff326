// Which rows of the real-time products count: the present solar wind, rows of an equal time,
// finished slots far in the past, and a storm day's maximum once the estimates are in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/common/TestUtil.h"
#include "tests/geomag/GeomagAccess.h"

using namespace Geomag;

namespace {

TDateTime At(int Y, int Mo, int D, int H, int Mi) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

bool Near(TDateTime a, TDateTime b) { return std::fabs(a - b) < 0.5 / 86400; }

std::string Reversed(const std::vector<std::string>& Rows) {
  std::string s = "[";
  for (auto it = Rows.rbegin(); it != Rows.rend(); ++it) s += (s.size() > 1 ? "," : "") + *it;
  return s + "]";
}

std::string InOrder(const std::vector<std::string>& Rows) {
  std::string s = "[";
  for (const auto& r : Rows) s += (s.size() > 1 ? "," : "") + r;
  return s + "]";
}

}  // namespace

TEST(NowFeedChoice, TheWindIsTheNewestRowNotAfterThePresent) {
  const TDateTime Now = At(2026, 12, 17, 16, 40);
  const TFeedRead Field = ReadFeed(TFeedKind::WindField, R"([
    {"time_tag": "2099-01-01T00:00:00", "bt": 99, "bz_gsm": -99},
    {"time_tag": "2026-12-17T16:38:00", "bt": 14, "bz_gsm": -11.2},
    {"time_tag": "2026-12-18T16:38:00", "bt": 50, "bz_gsm": -40},
    {"time_tag": "2026-12-17T16:20:00", "bt": 5, "bz_gsm": 2}])");
  ASSERT_EQ(Field.Reason, "");
  const struct {
    const char* Name;
    TDateTime Now;
    bool Found;
    TDateTime Want;
  } Cases[] = {
      {"a row tomorrow and one in 2099 are not the present", Now, true, At(2026, 12, 17, 16, 38)},
      {"five minutes of clock difference allowed", At(2026, 12, 17, 16, 33), true,
       At(2026, 12, 17, 16, 38)},
      {"six minutes before a row it is not yet there", At(2026, 12, 17, 16, 32), true,
       At(2026, 12, 17, 16, 20)},
      {"before every row: none", At(2026, 12, 17, 16, 0), false, 0},
      {"in 2099 the newest row counts", At(2099, 1, 1, 0, 0), true, At(2099, 1, 1, 0, 0)},
  };
  for (const auto& c : Cases) {
    TWindSample w;
    EXPECT_EQ(WindAt(Field.Wind, c.Now, w), c.Found) << c.Name;
    if (c.Found) {
      EXPECT_TRUE(Near(w.Time, c.Want)) << c.Name;
    }
  }

  // The stored products are read as at the instant they are given.
  TestUtil::TTempDir Dir;
  TestUtil::WriteFile(Dir.File(FeedFileNames[2]), R"([
    {"time_tag": "2026-12-17T16:38:00", "bt": 14, "bz_gsm": -11.2},
    {"time_tag": "2099-01-01T00:00:00", "bt": 99, "bz_gsm": -99}])");
  TestUtil::WriteFile(Dir.File(FeedFileNames[3]), R"([
    {"time_tag": "2026-12-18T09:00:00", "proton_speed": 1500},
    {"time_tag": "2026-12-17T16:37:00", "proton_speed": 612}])");
  const TNowRead r = LoadFeeds(Dir.Dir(), Now);
  ASSERT_TRUE(r.Wind.HasField && r.Wind.HasSpeed);
  EXPECT_TRUE(Near(r.Wind.FieldTime, At(2026, 12, 17, 16, 38)));
  EXPECT_DOUBLE_EQ(r.Wind.Bz, -11.2);
  EXPECT_DOUBLE_EQ(r.Wind.Speed, 612);
  EXPECT_TRUE(Near(r.Wind.Time(), At(2026, 12, 17, 16, 37)));
  // A product with future rows only is read, but gives no present wind.
  const TNowRead Early = LoadFeeds(Dir.Dir(), At(2026, 12, 17, 12, 0));
  EXPECT_TRUE(Early.Read(TFeedKind::WindField));
  EXPECT_FALSE(Early.Wind.Any());
}

TEST(NowFeedChoice, RowsOfAnEqualTimeGiveTheSameValueInEitherOrder) {
  const struct {
    const char* Name;
    TFeedKind Kind;
    std::vector<std::string> Rows;
    double Want;  // thirds, Bt or speed of the one sample kept at that time
  } Cases[] = {
      {"running estimate: the higher Kp",
       TFeedKind::KpMinute,
       {R"({"time_tag": "2026-12-17T16:39:00", "estimated_kp": 6.33})",
        R"({"time_tag": "2026-12-17T16:39:00.000", "estimated_kp": 2.00})"},
       19},
      {"finished slot: the higher Kp",
       TFeedKind::KpSlots,
       {R"({"time_tag": "2026-12-17T12:00:00", "Kp": 5.67})",
        R"({"time_tag": "2026-12-17T14:00:00+02:00", "Kp": 3.33})"},
       17},
      {"field: the stronger",
       TFeedKind::WindField,
       {R"({"time_tag": "2026-12-17T16:38:00", "bt": 4, "bz_gsm": 1})",
        R"({"time_tag": "2026-12-17T16:38:00Z", "bt": 14, "bz_gsm": -11})"},
       14},
      {"speed: the higher",
       TFeedKind::WindSpeed,
       {R"({"time_tag": "2026-12-17T16:38:00", "proton_speed": 612})",
        R"({"time_tag": "2026-12-17T16:38:00", "proton_speed": 400})"},
       612},
  };
  for (const auto& c : Cases) {
    for (const std::string& Body : {InOrder(c.Rows), Reversed(c.Rows)}) {
      const TFeedRead f = ReadFeed(c.Kind, Body);
      ASSERT_EQ(f.Reason, "") << c.Name;
      if (c.Kind == TFeedKind::KpMinute || c.Kind == TFeedKind::KpSlots) {
        ASSERT_EQ(f.Kp.size(), 1u) << c.Name << ": one sample per time";
        EXPECT_EQ(f.Kp[0].Thirds, c.Want) << c.Name << " " << Body;
        TNowRead Now;
        Now.Minutes = f.Kp;
        TKpSample e;
        if (c.Kind == TFeedKind::KpMinute && Now.Estimate(At(2026, 12, 17, 16, 40), e)) {
          EXPECT_EQ(e.Thirds, c.Want) << c.Name;
        }
      } else {
        ASSERT_EQ(f.Wind.size(), 1u) << c.Name << ": one sample per time";
        EXPECT_DOUBLE_EQ(c.Kind == TFeedKind::WindField ? f.Wind[0].Bt : f.Wind[0].Speed, c.Want)
            << c.Name << " " << Body;
      }
    }
  }
  // The running estimate of samples handed in with an equal time: the higher, in either order.
  TNowRead Now;
  Now.Minutes = {{At(2026, 12, 17, 16, 39), 2, 6}, {At(2026, 12, 17, 16, 39), 6, 19}};
  TKpSample e;
  ASSERT_TRUE(Now.Estimate(At(2026, 12, 17, 16, 40), e));
  EXPECT_EQ(e.Thirds, 19);
  std::reverse(Now.Minutes.begin(), Now.Minutes.end());
  ASSERT_TRUE(Now.Estimate(At(2026, 12, 17, 16, 40), e));
  EXPECT_EQ(e.Thirds, 19);
}

TEST(NowFeedChoice, FinishedSlotsFillOnlyTheTablesDaysAndTheLastWeek) {
  // The documents hold 1 to 3 December; the present is 20 December at noon.
  TDayTable t;
  for (int d = 1; d <= 3; ++d) t.MergeDateRec(Rec(2026, 12, d, {1, 1, 1, 1, -1, -1, -1, -1}, -1));
  const TDateTime Now = At(2026, 12, 20, 12, 0);
  TNowRead Feeds;
  Feeds.Slots = {{At(2026, 9, 1, 3, 0), 5, 15},     // months old: ignored
                 {At(2026, 11, 30, 21, 0), 5, 15},  // the day before the documents: ignored
                 {At(2026, 12, 2, 12, 0), 4, 13},   // a day the documents cover: filled
                 {At(2026, 12, 12, 0, 0), 6, 17},   // eight days back: ignored
                 {At(2026, 12, 13, 0, 0), 3, 10},   // seven days back: added
                 {At(2026, 12, 20, 6, 0), 2, 7}};   // today's finished slot: added
  Feeds.ApplyTo(t, Now);
  EXPECT_EQ(DumpTable(t),
            "2026-12-01  1 1 1 1 -1 -1 -1 -1  -1\n"
            "2026-12-02  1 1 1 1 36 -1 -1 -1  -1\n"
            "2026-12-03  1 1 1 1 -1 -1 -1 -1  -1\n"
            "2026-12-13  35 -1 -1 -1 -1 -1 -1 -1  -1\n"
            "2026-12-20  -1 -1 34 -1 -1 -1 -1 -1  -1\n");
}

TEST(NowFeedChoice, AStormDaysMaximumIsTheEstimatedSlotThatHoldsIt) {
  // The forecast saw a quiet 17 December (1.67 at most); the finished slots brought 6.33.
  TestUtil::TTempDir Dir;
  std::string Forecast =
      ":Product: 3-Day Forecast\n"
      ":Issued: 2026 Dec 17 0030 UTC\n"
      "NOAA Kp index breakdown Dec 17-Dec 19 2026\n\n"
      "             Dec 17       Dec 18       Dec 19\n";
  const char* const Labels[] = {"00-03UT", "03-06UT", "06-09UT", "09-12UT",
                                "12-15UT", "15-18UT", "18-21UT", "21-00UT"};
  for (const char* Label : Labels) Forecast += std::string(Label) + "       1.67   1.33   1.00\n";
  TestUtil::WriteFile(Dir.File("GMForecast.txt"), Forecast);
  TestUtil::WriteFile(Dir.File(FeedFileNames[1]), R"([
    {"time_tag": "2026-12-17T06:00:00", "Kp": 2.33},
    {"time_tag": "2026-12-17T09:00:00", "Kp": 6.33},
    {"time_tag": "2026-12-17T12:00:00", "Kp": 1.00}])");
  const TDateTime Now = At(2026, 12, 17, 16, 40);
  const TDocumentsRead r = WithEstimates(TDocumentSet(Dir.Dir()).LoadBase(Now), Now);
  const int Day = r.Table.GetDateIndex(At(2026, 12, 17, 0, 0));
  ASSERT_GE(Day, 0);
  EXPECT_EQ(r.Table.GetMaxKpThirds(Day), 19 | KpEstimated);
  EXPECT_EQ(r.Table.GetMaxKp(Day), 6 | KpEstimated);
  const TKpValue Max = r.Table.ValueAt(TView::Outlook, At(2026, 12, 17, 20, 0));
  EXPECT_TRUE(Max.Estimated());
  EXPECT_FALSE(Max.Predicted());
  // The next day keeps the forecast's own predicted maximum.
  EXPECT_EQ(r.Table.GetMaxKpThirds(Day + 1), 4 | KpPredicted);
}
