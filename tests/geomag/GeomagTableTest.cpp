// The day table: queries, maxima and the merge rules.
#include <gtest/gtest.h>

#include "tests/geomag/GeomagAccess.h"

using namespace Geomag;

class DayTable : public ::testing::Test {
 protected:
  void SetUp() override { g.Clear(); }
  TDayTable g;
};

TEST_F(DayTable, ClearedTableAnswersMinusOne) {
  EXPECT_EQ(g.UTCDateCount, 0);
  EXPECT_EQ(g.GetDateIndex(0), -1);
  EXPECT_EQ(g.GetDateIndex(45000), -1);
  EXPECT_EQ(g.GetKp(0, 0), -1);
  EXPECT_EQ(g.GetKp(45000.5), -1);
  EXPECT_EQ(g.GetMaxKp(0), -1);
  EXPECT_EQ(g.GetMaxKp(45000.5), -1);
  for (const auto& r : g.UTCDateTab) {
    EXPECT_EQ(r.UTCDate, 0);
    EXPECT_EQ(r.MaxKp, -1);
    for (int8_t v : r.Segment) EXPECT_EQ(v, -1);
  }
}

TEST_F(DayTable, InstantQueriesPickSlotAndDay) {
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 1, {0, 1, 2, 3, 4, 5, 6, 67}, 70)), 0);
  const TDateTime Day = g.UTCDateTab[0].UTCDate;
  struct {
    int H, M, S, Slot;
  } const Cases[] = {{0, 0, 0, 0},    {2, 59, 59, 0}, {3, 0, 0, 1},   {12, 0, 0, 4},
                     {20, 59, 59, 6}, {21, 0, 0, 7},  {23, 59, 59, 7}};
  for (const auto& c : Cases) {
    TDateTime t;
    DateTime::TryEncodeTime(c.H, c.M, c.S, 0, t);
    const int Want = c.Slot == 7 ? 67 : c.Slot;
    EXPECT_EQ(g.GetKp(Day + t), Want) << c.H << ":" << c.M << ":" << c.S;
    EXPECT_EQ(g.GetMaxKp(Day + t), 70);
  }
  EXPECT_EQ(g.GetKp(Day + 1.5), -1);
  EXPECT_EQ(g.GetMaxKp(Day - 0.5), -1);
  EXPECT_EQ(g.GetKp(-1, 0), -1);
  EXPECT_EQ(g.GetKp(0, 8), -1);
  EXPECT_EQ(g.GetKp(0, -1), -1);
  EXPECT_EQ(g.GetMaxKp(g.UTCDateCount), -1);
  EXPECT_EQ(g.GetDateIndex(Day + 0.25), -1);  // a time part never matches
}

TEST(DayTableMax, AssignMaxKpTable) {
  struct {
    const char* Name;
    int Slots[8];
    int Want;
  } const Cases[] = {{"observed", {2, 3, 1, 0, 5, 4, 2, 1}, 5},
                     {"one predicted flags the maximum", {2, 3, 1, 0, 5, 4, 2, 67}, 69},
                     {"all predicted", {64, 65, 66, 73, 64, 64, 64, 64}, 73},
                     {"a missing slot", {2, 3, 1, 0, 5, 4, 2, -1}, -1},
                     {"missing first", {-1, 3, 1, 0, 5, 4, 2, 1}, -1}};
  for (const auto& c : Cases) {
    TGeomagUTCDateRec r{};
    for (int k = 0; k < 8; ++k) r.Segment[k] = static_cast<int8_t>(c.Slots[k]);
    r.MaxKp = 99;
    TDayTable::AssignMaxKp(r);
    EXPECT_EQ(r.MaxKp, c.Want) << c.Name;
  }
}

TEST_F(DayTable, MergeFillsOnlyEmptySlotsAndKeepsMaximum) {
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 1, {1, 2, 3, 2, -1, -1, -1, -1}, -1)), 0);
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 1, {65, 65, 65, 65, 70, 71, 66, 66}, 71)), 0);
  EXPECT_EQ(g.UTCDateCount, 1);
  const int Want[8] = {1, 2, 3, 2, 70, 71, 66, 66};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(g.UTCDateTab[0].Segment[k], Want[k]);
  EXPECT_EQ(g.UTCDateTab[0].MaxKp, 71);
  // A set maximum stays while the day still has a missing slot...
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {1, 1, 1, 1, 1, 1, -1, -1}, 3)), 0);
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {9, 9, 9, 9, 9, 9, 9, -1}, 9)), 0);
  EXPECT_EQ(g.UTCDateTab[1].MaxKp, 3);
  EXPECT_EQ(g.UTCDateTab[1].Segment[6], 9);
  EXPECT_EQ(g.UTCDateTab[1].Segment[0], 1);
  // ...and is taken from the eight slots once a merge completes the day.
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {2, 2, 2, 2, 2, 2, 2, 66}, 66)), 0);
  EXPECT_EQ(g.UTCDateTab[1].MaxKp, 9 | KpPredicted);
  EXPECT_EQ(g.UTCDateTab[1].MaxThirds, 27 | KpPredicted);
  // A merge that fills nothing leaves a complete day's maximum alone.
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {1, 1, 1, 1, 1, 1, 1, 1}, 1)), 0);
  EXPECT_EQ(g.UTCDateTab[1].MaxKp, 9 | KpPredicted);
}

TEST_F(DayTable, TheIssueDaysMaximumIsNeverBelowAnObservedSlot) {
  // Observed 3.33 in slots 0-3 (Kp 3, 10 thirds); the forecast's 2.00 fills the rest and brings
  // its own maximum of 2.
  TGeomagUTCDateRec History = Rec(2023, 10, 8, {3, 3, 3, 3, -1, -1, -1, -1}, -1);
  for (int k = 0; k < 4; ++k) History.Thirds[k] = 10;
  TGeomagUTCDateRec Forecast = Rec(2023, 10, 8, {66, 66, 66, 66, 66, 66, 66, 66}, 66);
  ASSERT_EQ(g.MergeDateRec(History), 0);
  ASSERT_EQ(g.MergeDateRec(Forecast), 0);
  EXPECT_EQ(g.GetMaxKp(0), 3 | KpPredicted);
  EXPECT_EQ(g.GetMaxKpThirds(0), 10 | KpPredicted);
  const TDateTime Day = g.UTCDateTab[0].UTCDate;
  EXPECT_EQ(g.GetMaxKpThirds(Day + 0.9), 10 | KpPredicted);
  EXPECT_EQ(g.GetKpThirds(Day + 0.1), 10);
  EXPECT_EQ(g.GetKpThirds(Day + 0.9), 6 | KpPredicted);
  EXPECT_EQ(g.GetKpThirds(0, 8), -1);
  EXPECT_EQ(g.GetKpThirds(1, 0), -1);
  EXPECT_EQ(g.GetMaxKpThirds(-1), -1);
  EXPECT_EQ(g.GetKpThirds(Day + 1.5), -1);
}

TEST_F(DayTable, FullTableAndDateZeroAreRefused) {
  EXPECT_EQ(g.MergeDateRec(Rec(1899, 12, 30, {1, 1, 1, 1, 1, 1, 1, 1}, 1)), 9999);
  EXPECT_EQ(g.UTCDateCount, 0);
  TDateTime Start;
  DateTime::TryEncodeDate(2017, 1, 1, Start);
  auto Day = [](TDateTime Date, int v) {
    TGeomagUTCDateRec r = Rec(2017, 1, 1, {v, v, v, v, v, v, v, v}, v);
    r.UTCDate = Date;
    return r;
  };
  for (int i = 0; i < 64; ++i) {
    const TGeomagUTCDateRec r = Day(Start + i, 1);
    ASSERT_EQ(g.MergeDateRec(r), 0);
    EXPECT_EQ(g.GetDateIndex(Start + i), i);
  }
  const TGeomagUTCDateRec Later = Day(Start + 64, 1);
  EXPECT_EQ(g.MergeDateRec(Later), 9999);
  EXPECT_EQ(g.UTCDateCount, 64);
  const TGeomagUTCDateRec Same = Day(Start + 10, 2);
  EXPECT_EQ(g.MergeDateRec(Same), 0);
  const TGeomagUTCDateRec Earlier = Day(Start - 1, 2);
  EXPECT_EQ(g.MergeDateRec(Earlier), 9999);
  EXPECT_EQ(g.UTCDateCount, 64);
}

TEST_F(DayTable, EarlierMissingDayIsInsertedInDateOrder) {
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 1, {1, 1, 1, 1, 1, 1, 1, 1}, 1)), 0);
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 4, {4, 4, 4, 4, 4, 4, 4, 4}, 4)), 0);
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {2, 2, 2, 2, 2, 2, 2, 2}, 2)), 0);
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 6, 30, {0, 0, 0, 0, 0, 0, 0, 0}, 0)), 0);
  EXPECT_EQ(DumpTable(g),
            "2017-06-30  0 0 0 0 0 0 0 0  0\n"
            "2017-07-01  1 1 1 1 1 1 1 1  1\n"
            "2017-07-02  2 2 2 2 2 2 2 2  2\n"
            "2017-07-04  4 4 4 4 4 4 4 4  4\n");
}
