// The sun computed locally, against a reference ephemeris (PyEphem 4.1, refraction off), at
// places from the equator to both poles and dates from 1950 to 2099; the nights at a place cut
// at its own solar noon, whatever zone the computer is in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "geomag/sky/Sun.h"
#include "tests/geomag/GeomagAccess.h"
#include "tests/geomag/ReferencePlaces.h"

using namespace Geomag;

TEST(Sun, AltitudeAgainstTheReference) {
  struct {
    TPlaceAt Place;
    const char* When;
    double Altitude;
  } const Cases[] = {
      {Tromso, "1950/01/01 12:00:00", -3.591},        {Tromso, "1987/07/15 03:30:00", 13.583},
      {Tromso, "2026/12/21 10:00:00", -3.398},        {Tromso, "2026/06/21 22:00:00", 3.453},
      {Tromso, "2099/12/31 18:45:00", -31.602},       {Edinburgh, "1950/01/01 12:00:00", 10.937},
      {Edinburgh, "1987/07/15 03:30:00", -2.521},     {Edinburgh, "2026/06/21 22:00:00", -5.625},
      {Edinburgh, "2026/03/20 06:15:00", -0.855},     {Edinburgh, "2099/12/31 18:45:00", -22.923},
      {Hobart, "1950/01/01 12:00:00", -17.209},       {Hobart, "1987/07/15 03:30:00", 23.309},
      {Hobart, "2026/12/21 10:00:00", -2.474},        {Hobart, "2099/12/31 18:45:00", 0.651},
      {Fairbanks, "1950/01/01 12:00:00", -43.477},    {Fairbanks, "2026/06/21 22:00:00", 48.581},
      {Fairbanks, "2026/03/20 06:15:00", -13.944},    {Fairbanks, "2099/12/31 18:45:00", -5.068},
      {Longyearbyen, "2026/12/21 10:00:00", -11.982}, {Longyearbyen, "2026/06/21 22:00:00", 12.024},
      {Quito, "1987/07/15 03:30:00", -55.720},        {Quito, "2026/03/20 06:15:00", -76.591},
      {Quito, "2099/12/31 18:45:00", 58.702},
  };
  for (const auto& c : Cases)
    EXPECT_NEAR(SunAltitude(c.Place.Latitude, c.Place.Longitude, At(c.When)), c.Altitude, 0.05)
        << c.Place.Name << " " << c.When;
}

TEST(Sun, DarkHoursAgainstTheReference) {
  // The night that begins on the date given, from local noon (UTC + longitude) on.
  struct {
    TPlaceAt Place;
    const char* Date;
    double Altitude;
    const char* From;  // nullptr: never below
    const char* To;
  } const Cases[] = {
      {Tromso, "2026/12/21", -12, "2026/12/21 14:37:42", "2026/12/22 06:47:13"},
      {Tromso, "2026/11/05", -12, "2026/11/5 15:55:02", "2026/11/6 05:02:21"},
      {Tromso, "2026/12/21", -18, "2026/12/21 15:56:05", "2026/12/22 05:28:50"},
      {Tromso, "2026/06/21", -12, nullptr, nullptr},  // light summer night
      {Edinburgh, "2026/12/21", -12, "2026/12/21 17:16:07", "2026/12/22 07:06:02"},
      {Edinburgh, "2026/09/23", -12, "2026/9/23 19:30:12", "2026/9/24 04:40:39"},
      {Edinburgh, "2026/11/05", -18, "2026/11/5 18:31:41", "2026/11/6 05:21:49"},
      {Edinburgh, "2026/06/21", -12, nullptr, nullptr},
      {Hobart, "2026/12/21", -12, "2026/12/21 11:10:15", "2026/12/21 17:07:20"},
      {Hobart, "2026/06/21", -12, "2026/6/21 07:51:02", "2026/6/21 20:34:01"},
      {Hobart, "2026/06/21", -18, "2026/6/21 08:25:33", "2026/6/21 19:59:31"},
      {Fairbanks, "2026/12/21", -12, "2026/12/22 02:17:25", "2026/12/22 17:21:19"},
      {Fairbanks, "2026/03/20", -12, "2026/3/21 05:57:36", "2026/3/21 13:57:10"},
      {Longyearbyen, "2026/09/23", -12, "2026/9/23 22:14:48", "2026/9/23 23:27:00"},
      {Quito, "2026/06/21", -12, "2026/6/22 00:07:51", "2026/6/22 10:23:50"},
      {Nome, "2026/03/20", -12, "2026/3/21 07:06:54", "2026/3/21 15:09:22"},
      {Nome, "2026/03/20", -18, "2026/3/21 08:15:47", "2026/3/21 14:00:36"},
      {Nome, "2026/06/21", -12, nullptr, nullptr},
  };
  for (const auto& c : Cases) {
    const TDateTime Noon = At(c.Date) + 0.5 - c.Place.Longitude / 360;
    const TDarkness d = TimeBelow(c.Place.Latitude, c.Place.Longitude, Noon, Noon + 1, c.Altitude);
    const std::string Name = std::string(c.Place.Name) + " " + c.Date;
    if (c.From == nullptr) {
      EXPECT_FALSE(d.Any()) << Name;
      continue;
    }
    ASSERT_TRUE(d.Any()) << Name;
    EXPECT_FALSE(d.Whole) << Name;
    EXPECT_NEAR(d.From, At(c.From), 1.0 / 1440) << Name;  // within a minute
    EXPECT_NEAR(d.To, At(c.To), 1.0 / 1440) << Name;
  }
}

TEST(Sun, PolarDayAndNightInBothHemispheres) {
  struct {
    TPlaceAt Place;
    const char* Date;
    bool Dark, Whole;
  } const Cases[] = {{Alert, "2026/12/21", true, true},     {Alert, "2026/06/21", false, false},
                     {SouthPole, "2026/06/21", true, true}, {SouthPole, "2026/12/21", false, false},
                     {Tromso, "2026/06/21", false, false},  {Tromso, "2026/12/21", true, false}};
  for (const auto& c : Cases) {
    const auto Nights = NextNights(c.Place.Latitude, c.Place.Longitude, At(c.Date) + 0.6, 3);
    ASSERT_EQ(Nights.size(), 3u);
    EXPECT_EQ(Nights[0].Dark.Any(), c.Dark) << c.Place.Name << " " << c.Date;
    EXPECT_EQ(Nights[0].Dark.Whole, c.Whole) << c.Place.Name << " " << c.Date;
    // Three nights in a row, each beginning on its own local date.
    EXPECT_EQ(Nights[1].LocalDate, Nights[0].LocalDate + 1);
    EXPECT_EQ(Nights[2].LocalDate, Nights[0].LocalDate + 2);
  }
}

TEST(Sun, TonightIsTheNightInProgressOrTheNext) {
  // 5 Nov 2026 at 20:00 in Tromsø: tonight's darkness (from 16:55 local) is under way.
  auto n = NextNights(Tromso.Latitude, Tromso.Longitude, At("2026/11/05 19:00:00"), 3);
  EXPECT_EQ(n[0].LocalDate, At("2026/11/05"));
  // At 03:00 local the same night goes on; at 07:00 it is over, and tonight is the next one.
  n = NextNights(Tromso.Latitude, Tromso.Longitude, At("2026/11/06 02:00:00"), 3);
  EXPECT_EQ(n[0].LocalDate, At("2026/11/05"));
  n = NextNights(Tromso.Latitude, Tromso.Longitude, At("2026/11/06 06:00:00"), 3);
  EXPECT_EQ(n[0].LocalDate, At("2026/11/06"));
}

TEST(Sun, NightsAtThePlaceWhicheverZoneTheComputerIsIn) {
  // Three nights in a row at Hobart and at Nome, as the reference gives them: solar noon, dark
  // (-12) and astronomical (-18) from and to, in UTC.
  struct TRefNight {
    const TPlaceAt* Place;
    const char *Date, *Noon, *DarkFrom, *DarkTo, *AstroFrom, *AstroTo;
  };
  const TRefNight Refs[] = {
      {&Hobart, "2026/06/21", "2026/6/21 02:12:25", "2026/6/21 07:51:02", "2026/6/21 20:34:01",
       "2026/6/21 08:25:33", "2026/6/21 19:59:31"},
      {&Hobart, "2026/06/22", "2026/6/22 02:12:38", "2026/6/22 07:51:16", "2026/6/22 20:34:13",
       "2026/6/22 08:25:46", "2026/6/22 19:59:42"},
      {&Hobart, "2026/06/23", "2026/6/23 02:12:51", "2026/6/23 07:51:31", "2026/6/23 20:34:22",
       "2026/6/23 08:26:02", "2026/6/23 19:59:52"},
      {&Nome, "2026/12/21", "2026/12/21 22:59:55", "2026/12/22 03:30:01", "2026/12/22 18:30:17",
       "2026/12/22 04:30:56", "2026/12/22 17:29:23"},
      {&Nome, "2026/12/22", "2026/12/22 23:00:25", "2026/12/23 03:30:35", "2026/12/23 18:30:40",
       "2026/12/23 04:31:29", "2026/12/23 17:29:47"},
      {&Nome, "2026/12/23", "2026/12/23 23:00:55", "2026/12/24 03:31:13", "2026/12/24 18:30:59",
       "2026/12/24 04:32:06", "2026/12/24 17:30:07"},
  };
  // The moment of asking, on the computer's clock in its zone (offset in hours), and the date on
  // which tonight begins at the place. Every zone here once cut these nights at its own noon.
  struct {
    const TPlaceAt* Place;
    const char* Zone;
    double Offset;
    const char* Clock;
    const char* Tonight;
  } const Cases[] = {
      {&Hobart, "Europe/Oslo", 2, "2026/06/21 20:00:00", "2026/06/21"},  // in progress
      {&Hobart, "UTC", 0, "2026/06/21 20:00:00", "2026/06/21"},          // its last half hour
      {&Hobart, "UTC", 0, "2026/06/21 21:00:00", "2026/06/22"},          // over: the next one
      {&Hobart, "America/Los_Angeles", -7, "2026/06/20 20:00:00", "2026/06/21"},  // not yet dark
      {&Hobart, "America/Los_Angeles", -7, "2026/06/21 12:00:00", "2026/06/21"},
      {&Nome, "Europe/Oslo", 1, "2026/12/21 20:00:00", "2026/12/21"},  // before its solar noon
      {&Nome, "UTC", 0, "2026/12/22 12:00:00", "2026/12/21"},
      {&Nome, "America/Los_Angeles", -8, "2026/12/21 16:00:00", "2026/12/21"},
      {&Nome, "America/Los_Angeles", -8, "2026/12/22 09:00:00", "2026/12/21"},
  };
  constexpr double TwoMinutes = 2.0 / 1440;
  for (const auto& c : Cases) {
    const std::string Name = std::string(c.Place->Name) + " from " + c.Zone + " at " + c.Clock;
    const auto Nights =
        NextNights(c.Place->Latitude, c.Place->Longitude, At(c.Clock) - c.Offset / 24, 2);
    ASSERT_EQ(Nights.size(), 2u) << Name;
    EXPECT_EQ(Nights[0].LocalDate, At(c.Tonight)) << Name;
    for (const TNight& n : Nights) {
      const TRefNight* Ref = nullptr;
      for (const auto& r : Refs) {
        if (r.Place == c.Place && At(r.Date) == n.LocalDate) Ref = &r;
      }
      ASSERT_NE(Ref, nullptr) << Name;
      EXPECT_NEAR(n.WindowFrom, At(Ref->Noon), TwoMinutes) << Name << " " << Ref->Date;
      ASSERT_TRUE(n.Dark.Any() && n.Astronomical.Any()) << Name << " " << Ref->Date;
      EXPECT_NEAR(n.Dark.From, At(Ref->DarkFrom), TwoMinutes) << Name << " " << Ref->Date;
      EXPECT_NEAR(n.Dark.To, At(Ref->DarkTo), TwoMinutes) << Name << " " << Ref->Date;
      EXPECT_NEAR(n.Astronomical.From, At(Ref->AstroFrom), TwoMinutes) << Name << " " << Ref->Date;
      EXPECT_NEAR(n.Astronomical.To, At(Ref->AstroTo), TwoMinutes) << Name << " " << Ref->Date;
    }
    EXPECT_EQ(Nights[1].LocalDate, Nights[0].LocalDate + 1) << Name;
    EXPECT_EQ(Nights[1].WindowFrom, Nights[0].WindowTo) << Name;
  }
}

TEST(Sun, VerdictsFromTheForecastInTheDarkHours) {
  TDayTable Table;
  // 5 Nov: 4.67 (14 thirds) at 18-21 UTC, else 2.00; 6 Nov: 1.00 all day.
  auto Day = Rec(2026, 11, 5, {66, 66, 66, 66, 66, 66, 69, 66}, 69);
  Day.Thirds[6] = 14 | KpPredicted;
  Table.MergeDateRec(Day);
  Table.MergeDateRec(Rec(2026, 11, 6, {65, 65, 65, 65, 65, 65, 65, 65}, 65));
  const auto Nights =
      NextNights(Edinburgh.Latitude, Edinburgh.Longitude, At("2026/11/05 12:00:00"), 3);
  TNightOutlook o = JudgeNight(Nights[0], Table, 13);
  EXPECT_EQ(o.Verdict, TVerdict::Possible);
  EXPECT_EQ(o.MaxThirds, 14);
  EXPECT_EQ(o.MaxSlot, At("2026/11/05 18:00:00"));
  EXPECT_EQ(JudgeNight(Nights[0], Table, 15).Verdict, TVerdict::NotExpected);
  EXPECT_EQ(JudgeNight(Nights[0], Table, -1).Verdict, TVerdict::NotExpected);  // beyond Kp 9
  // The third night has no forecast at all.
  o = JudgeNight(Nights[2], Table, 13);
  EXPECT_EQ(o.MaxThirds, -1);
  EXPECT_EQ(o.Verdict, TVerdict::NotExpected);
  // A light summer night has no darkness to judge.
  const auto Summer = NextNights(Tromso.Latitude, Tromso.Longitude, At("2026/06/21 12:00:00"), 1);
  EXPECT_EQ(JudgeNight(Summer[0], Table, 0).Verdict, TVerdict::NoDarkness);
  EXPECT_STREQ(VerdictText(TVerdict::NoDarkness), "no darkness");
}

TEST(Sun, ANightBeyondTheForecastTakesTheOutlooksDailyMaximum) {
  // 5 Nov has the three-day forecast's slots (Kp 1); 6 and 7 Nov only the 27-day outlook's
  // daily maxima (Kp 4 and Kp 3), as its reader stores them.
  TDayTable Table;
  Table.MergeDateRec(Rec(2026, 11, 5, {65, 65, 65, 65, 65, 65, 65, 65}, 65));
  Table.MergeDateRec(Rec(2026, 11, 6, {-1, -1, -1, -1, -1, -1, -1, -1}, 68));
  Table.MergeDateRec(Rec(2026, 11, 7, {-1, -1, -1, -1, -1, -1, -1, -1}, 67));
  const auto Nights =
      NextNights(Edinburgh.Latitude, Edinburgh.Longitude, At("2026/11/05 12:00:00"), 3);
  // The first night spans 5 and 6 Nov: its slots on the 5th speak, the outlook does not.
  TNightOutlook o = JudgeNight(Nights[0], Table, 9);
  EXPECT_EQ(o.MaxThirds, 3);
  EXPECT_FALSE(o.FromOutlook);
  // The second night has no slot: the larger maximum of the days it touches, said as such.
  o = JudgeNight(Nights[1], Table, 9);
  EXPECT_EQ(o.MaxThirds, 12);
  EXPECT_TRUE(o.FromOutlook);
  EXPECT_EQ(o.Verdict, TVerdict::Possible);
  o = JudgeNight(Nights[2], Table, 9);
  EXPECT_EQ(o.MaxThirds, 9);
  EXPECT_TRUE(o.FromOutlook);
}

TEST(Sun, ASlotCountsForTheNightOnlyWithAnHourOfItsDarkHours) {
  // Edinburgh on 5 November: the dark hours begin after 17 UTC and end after 06 UTC, so the
  // slots 15-18 and 06-09 cover less than an hour of them. Kp 6 in those, Kp 1 in the rest.
  TDayTable Table;
  Table.MergeDateRec(Rec(2026, 11, 5, {65, 65, 65, 65, 65, 70, 65, 65}, 70));
  Table.MergeDateRec(Rec(2026, 11, 6, {65, 65, 70, 65, 65, 65, 65, 65}, 70));
  const TNight Night =
      NextNights(Edinburgh.Latitude, Edinburgh.Longitude, At("2026/11/05 12:00:00"), 1)[0];
  ASSERT_GT(Night.Dark.From, At("2026/11/05 17:00:00"));
  ASSERT_LT(Night.Dark.To, At("2026/11/06 07:00:00"));
  ASSERT_GT(Night.Dark.To, At("2026/11/06 06:00:00"));
  TNightOutlook o = JudgeNight(Night, Table, 18);
  EXPECT_EQ(o.MaxThirds, 3);
  EXPECT_EQ(o.Verdict, TVerdict::NotExpected);
  // Dark hours shorter than an hour (Edinburgh near midsummer) count the slot that covers most.
  for (TDateTime Day = At("2026/05/15 12:00:00"); Day < At("2026/06/15 12:00:00"); Day += 1) {
    const TNight Short = NextNights(Edinburgh.Latitude, Edinburgh.Longitude, Day, 1)[0];
    if (!Short.Dark.Any() || Short.Dark.To - Short.Dark.From >= 1.0 / 24) continue;
    TDayTable Summer;  // Kp 2 on both UTC days the dark hours may touch
    for (TDateTime t : {Short.Dark.From, Short.Dark.To}) {
      const DateTime::TDateTimeFields f = DateTime::DecodeDateTime(t);
      Summer.MergeDateRec(Rec(f.Year, f.Month, f.Day, {66, 66, 66, 66, 66, 66, 66, 66}, 66));
    }
    o = JudgeNight(Short, Summer, 6);
    EXPECT_EQ(o.MaxThirds, 6) << DateTime::DecodeDateTime(Day).Day;
    EXPECT_EQ(o.Verdict, TVerdict::Possible);
    return;
  }
  ADD_FAILURE() << "no night with less than an hour of darkness";
}
