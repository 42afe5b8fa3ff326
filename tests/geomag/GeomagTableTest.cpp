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
  constexpr int P = KpPredicted, E = KpEstimated;
  // Slots in thirds with their kind; the whole Kp of each is its nearest whole value.
  struct {
    const char* Name;
    int Thirds[8];
    int WantKp, WantThirds;
  } const Cases[] = {
      {"observed", {6, 9, 3, 0, 15, 12, 6, 3}, 5, 15},
      {"a lower prediction leaves the observed maximum observed",
       {6, 9, 3, 0, 15, 12, 6, 9 | P},
       5,
       15},
      {"a higher prediction is the predicted maximum",
       {6, 9, 3, 0, 15, 12, 6, 20 | P},
       7 | P,
       20 | P},
      {"all predicted", {0 | P, 3 | P, 6 | P, 27 | P, 0 | P, 0 | P, 0 | P, 0 | P}, 9 | P, 27 | P},
      // A storm day: the forecast never went above 1.67, one estimated slot reached 6.33.
      {"storm day: the estimated slot holds the maximum",
       {5 | P, 5 | P, 4 | P, 19 | E, 5 | P, 5 | P, 3 | P, 5 | P},
       6 | E,
       19 | E},
      {"equal values: observed wins over estimated and predicted",
       {12 | P, 12 | E, 12, 3, 3, 3, 3, 3},
       4,
       12},
      {"equal values: estimated wins over predicted",
       {12 | P, 3, 12 | E, 3, 3, 3, 3, 3},
       4 | E,
       12 | E},
      // 5.33 predicted over an observed 5.00: both are Kp 5, the thirds decide.
      {"thirds decide between equal whole Kp", {16 | P, 15, 14, 3, 3, 3, 3, 3}, 5 | P, 16 | P},
      {"a missing slot", {6, 9, 3, 0, 15, 12, 6, -1}, -1, -1},
      {"missing first", {-1, 9, 3, 0, 15, 12, 6, 3}, -1, -1}};
  for (const auto& c : Cases) {
    TGeomagUTCDateRec r{};
    for (int k = 0; k < 8; ++k) {
      const int v = c.Thirds[k];
      r.Thirds[k] = static_cast<int8_t>(v);
      r.Segment[k] = static_cast<int8_t>(
          v < 0 ? -1 : (((v & KpValueMask) + 1) / 3) | (v & (KpPredicted | KpEstimated)));
    }
    r.MaxKp = r.MaxThirds = 99;
    TDayTable::AssignMaxKp(r);
    EXPECT_EQ(r.MaxKp, c.WantKp) << c.Name;
    EXPECT_EQ(r.MaxThirds, c.WantThirds) << c.Name;
  }
  // Without thirds for every slot the whole Kp decide and the day has no maximum in thirds.
  TGeomagUTCDateRec r = Rec(2017, 7, 1, {2, 3, 1, 0, 5, 4, 2, 5 | P}, -1);
  r.Thirds[7] = KpNone;
  TDayTable::AssignMaxKp(r);
  EXPECT_EQ(r.MaxKp, 5);
  EXPECT_EQ(r.MaxThirds, KpNone);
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
  // ...and is taken from the eight slots once a merge completes the day: the observed 9.
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {2, 2, 2, 2, 2, 2, 2, 66}, 66)), 0);
  EXPECT_EQ(g.UTCDateTab[1].MaxKp, 9);
  EXPECT_EQ(g.UTCDateTab[1].MaxThirds, 27);
  // A merge that fills nothing leaves a complete day's maximum alone.
  ASSERT_EQ(g.MergeDateRec(Rec(2017, 7, 2, {1, 1, 1, 1, 1, 1, 1, 1}, 1)), 0);
  EXPECT_EQ(g.UTCDateTab[1].MaxKp, 9);
}

TEST_F(DayTable, TheIssueDaysMaximumIsNeverBelowAnObservedSlot) {
  // Observed 3.33 in slots 0-3 (Kp 3, 10 thirds); the forecast's 2.00 fills the rest and brings
  // its own maximum of 2. The day's maximum is the observed 3.33, and observed.
  TGeomagUTCDateRec History = Rec(2023, 10, 8, {3, 3, 3, 3, -1, -1, -1, -1}, -1);
  for (int k = 0; k < 4; ++k) History.Thirds[k] = 10;
  TGeomagUTCDateRec Forecast = Rec(2023, 10, 8, {66, 66, 66, 66, 66, 66, 66, 66}, 66);
  ASSERT_EQ(g.MergeDateRec(History), 0);
  ASSERT_EQ(g.MergeDateRec(Forecast), 0);
  EXPECT_EQ(g.GetMaxKp(0), 3);
  EXPECT_EQ(g.GetMaxKpThirds(0), 10);
  const TDateTime Day = g.UTCDateTab[0].UTCDate;
  EXPECT_EQ(g.GetMaxKpThirds(Day + 0.9), 10);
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
