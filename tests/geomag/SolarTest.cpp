// The radio amateur's products: the flare class of an X-ray flux, the X-ray product with its
// present value and six hours' peak, and NOAA's R, S and G scales.
#include <gtest/gtest.h>

#include "geomag/kp/Documents.h"
#include "geomag/space/NoaaScales.h"
#include "geomag/space/SolarAlert.h"
#include "geomag/space/SolarRead.h"
#include "geomag/space/Xray.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;

namespace {

TDateTime At(int Y, int M, int D, int H, int Min) {
  return DateTime::EncodeDateTime(Y, M, D, H, Min, 0, 0);
}

std::string Fixture(const char* Name) {
  return TestUtil::ReadFile(std::string(AUROSCOPE_FIXTURES) + "/solar/" + Name);
}

}  // namespace

TEST(FlareClass, ClassNumberAndRadioBlackoutTable) {
  // The number is the flux over the class's base cut to one decimal, never rounded up into the
  // next class; from X10 on SWPC writes the whole number alone.
  const struct {
    double Flux;
    const char* Want;
    int R;
  } Cases[] = {{5e-9, "A0.5", 0},    {9.99e-8, "A9.9", 0}, {1e-7, "B1.0", 0},
               {2.3e-6, "C2.3", 0},  {9.99e-6, "C9.9", 0}, {1e-5, "M1.0", 1},
               {4.99e-5, "M4.9", 1}, {5e-5, "M5.0", 2},    {9.99e-5, "M9.9", 2},
               {1.0e-4, "X1.0", 3},  {9.99e-4, "X9.9", 3}, {1e-3, "X10", 4},
               {2.3e-3, "X23", 5},   {2.8e-3, "X28", 5},   {0, "A0.0", 0}};
  for (const auto& c : Cases) {
    EXPECT_EQ(FlareClassOf(c.Flux).Text(), c.Want) << c.Flux;
    EXPECT_EQ(RadioBlackoutOf(c.Flux), c.R) << c.Flux;
  }
}

TEST(Xray, TheLongBandOfThePrimaryAcrossASatelliteChange) {
  // Both bands; GOES-16 hands over to GOES-18 at 18:02, when both wrote that minute.
  const TXrayRead r = ReadXray(Fixture("xrays-6-hour.json"));
  ASSERT_TRUE(r.Why.Ok()) << ReasonText(r.Why);
  ASSERT_EQ(r.Samples.size(), 7u);       // the short band's minutes and the doubled 18:02 left out
  EXPECT_EQ(r.Samples[1].Flux, 2.0e-6);  // 12:00's long band, not its short band's 5e-4
  EXPECT_EQ(r.Samples[4].Satellite, 18);
  EXPECT_EQ(r.Samples[4].Flux, 1.0e-4);  // 18:02 from GOES-18, not GOES-16's 3e-4

  // At 18:06: the present minute and the six hours' peak; 11:58's X20 lies before them.
  const TXrayNow Now = XrayAt(r.Samples, At(2023, 10, 9, 18, 6));
  ASSERT_TRUE(Now.Has);
  EXPECT_EQ(FlareClassOf(Now.Latest.Flux).Text(), "C9.9");
  EXPECT_EQ(Now.Latest.Time, At(2023, 10, 9, 18, 5));
  EXPECT_EQ(FlareClassOf(Now.Peak.Flux).Text(), "X1.0");
  EXPECT_EQ(Now.Peak.Time, At(2023, 10, 9, 18, 2));
  // Earlier in the day the later minutes do not count yet, and the X20 does.
  const TXrayNow Then = XrayAt(r.Samples, At(2023, 10, 9, 15, 31));
  EXPECT_EQ(FlareClassOf(Then.Latest.Flux).Text(), "M3.1");
  EXPECT_EQ(FlareClassOf(Then.Peak.Flux).Text(), "X20");
  EXPECT_FALSE(XrayAt(r.Samples, At(2023, 10, 9, 11, 50)).Has);
}

TEST(Xray, UnreadableBodiesAndTheirReasons) {
  const std::string Short =
      R"([{"time_tag":"2023-10-09T12:00:00Z","satellite":16,"flux":1e-5,"energy":"0.05-0.4nm"}])";
  const std::string Long =
      R"([{"time_tag":"2023-10-09T12:00:00Z","satellite":16,"flux":1e-5,"energy":"0.1-0.8nm"}])";
  const struct {
    std::string Body;
    TReasonCode Want;
  } Cases[] = {{"", TReasonCode::Empty},
               {"<html>busy</html>", TReasonCode::HtmlPage},
               {Long.substr(0, 40), TReasonCode::TruncatedJson},
               {R"({"flux": 1e-5})", TReasonCode::UnexpectedShape},
               {"[1, 2]", TReasonCode::UnexpectedShape},
               {Short, TReasonCode::NoReadableValues},
               {R"([{"time_tag":"x","flux":1e-5,"energy":"0.1-0.8nm"},
                    {"time_tag":"2023-10-09T12:00:00Z","flux":-1,"energy":"0.1-0.8nm"}])",
                TReasonCode::NoReadableValues},
               {Long, TReasonCode::None}};
  for (const auto& c : Cases) EXPECT_EQ(ReadXray(c.Body).Why.Code, c.Want) << c.Body;
  // Dated ahead of the clock: refused at download.
  EXPECT_EQ(ReadXrayAt(Long, At(2023, 10, 9, 11, 50)).Why.Code, TReasonCode::DatedAhead);
  EXPECT_TRUE(ReadXrayAt(Long, At(2023, 10, 9, 11, 56)).Why.Ok());
}

TEST(NoaaScales, NowAndTheDaysAroundItWithNullScales) {
  const TScalesRead r = ReadScales(Fixture("noaa-scales.json"));
  ASSERT_TRUE(r.Why.Ok()) << ReasonText(r.Why);
  ASSERT_TRUE(r.HasNow());
  EXPECT_EQ(r.Now().R, 1);
  EXPECT_EQ(r.Now().S, 0);
  EXPECT_EQ(r.Now().G, 2);
  EXPECT_EQ(r.Now().Time, At(2023, 10, 9, 18, 4));
  EXPECT_EQ(r.Day[0].S, -1);  // yesterday's null S
  EXPECT_EQ(r.Day[0].G, 1);
  EXPECT_EQ(r.Day[2].R, -1);  // the coming days give R only as chances
  EXPECT_EQ(r.Day[2].G, 1);

  const struct {
    std::string Body;
    TReasonCode Want;
  } Cases[] = {
      {"[]", TReasonCode::UnexpectedShape},
      {R"({"-1": {"R": {"Scale": "1"}}})", TReasonCode::NoReadableValues},
      {R"({"0": {"R": {"Scale": "7"}, "S": {"Scale": "x"}, "G": null}})", TReasonCode::None},
      {"{\"0\": {", TReasonCode::TruncatedJson}};
  for (const auto& c : Cases) EXPECT_EQ(ReadScales(c.Body).Why.Code, c.Want) << c.Body;
  const TScalesRead Odd = ReadScales(Cases[2].Body);
  EXPECT_EQ(Odd.Now().R, -1);  // out of the scale: no level
  EXPECT_EQ(Odd.Now().S, -1);
  EXPECT_EQ(Odd.Now().G, -1);
}

TEST(SolarRead, StoredCopiesReadTogetherAndAnOversizedOneLeftUnread) {
  TestUtil::TTempDir Dir;
  TestUtil::WriteFile(Dir.File(XrayFileName), Fixture("xrays-6-hour.json"));
  TestUtil::WriteFile(Dir.File(ScalesFileName), std::string(4 * ScalesByteCap + 1, ' '));
  const TSolarRead r = LoadSolar(Dir.Dir());
  EXPECT_TRUE(r.XrayStored && r.XrayWhy.Ok());
  EXPECT_EQ(r.Xray.size(), 7u);
  EXPECT_TRUE(r.ScalesStored);
  EXPECT_EQ(r.ScalesWhy.Code, TReasonCode::StoredFileTooLarge);
  EXPECT_FALSE(r.HasScales());
  EXPECT_FALSE(LoadSolar(Dir.Dir() + "missing/").XrayStored);
}

TEST(SolarRead, TheRadioNumbersAtAnInstant) {
  // Today's documents (the outlook from 9 October, the history's last whole day 7 October) and
  // the X-ray and scales fixtures, at 18:06 on 9 October and a day later.
  TestUtil::TTempDir Dir;
  const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/";
  TestUtil::WriteFile(Dir.File(XrayFileName), Fixture("xrays-6-hour.json"));
  TestUtil::WriteFile(Dir.File(ScalesFileName), Fixture("noaa-scales.json"));
  TDayTable Table;
  TDateTime Issued = 0;
  ASSERT_EQ(ReadDocumentFile(TDocKind::History, Fx + "today/GMHistory.txt", Table, Issued), 0);
  ASSERT_EQ(ReadDocumentFile(TDocKind::Outlook, Fx + "today/GMOutlook.txt", Table, Issued), 0);
  const TSolarRead Solar = LoadSolar(Dir.Dir());

  const TRadioNow r = RadioAt(Table, Solar, At(2023, 10, 9, 18, 6));
  EXPECT_EQ(r.Sfi, 150);
  EXPECT_EQ(r.A, 51);
  EXPECT_EQ(r.ADay, At(2023, 10, 7, 0, 0));
  EXPECT_EQ(FlareClassOf(r.Xray.Latest.Flux).Text(), "C9.9");
  ASSERT_TRUE(r.HasScales);
  EXPECT_EQ(r.Scales.G, 2);
  EXPECT_EQ(r.Blackout, 1);  // the scales' R1; the present C9.9 makes none

  // Without the scales: at 15:31 the present M3.1 is itself an R1, at 18:06 the C9.9 none, and
  // a day after its last minute an old X1.0 would say nothing of the present either.
  TSolarRead XrayOnly = Solar;
  XrayOnly.ScalesStored = false;
  EXPECT_EQ(RadioAt(Table, XrayOnly, At(2023, 10, 9, 15, 31)).Blackout, 1);
  EXPECT_EQ(RadioAt(Table, XrayOnly, At(2023, 10, 9, 18, 6)).Blackout, 0);
  XrayOnly.Xray.back().Flux = 1e-4;
  EXPECT_EQ(RadioAt(Table, XrayOnly, At(2023, 10, 9, 18, 6)).Blackout, 3);
  const TRadioNow Later = RadioAt(Table, XrayOnly, At(2023, 10, 10, 18, 6));
  EXPECT_EQ(Later.Sfi, 149);  // the outlook's next day
  EXPECT_EQ(Later.Blackout, 0);
}

TEST(SolarAlert, EachFlareAndRadiationStormToldOnceUnderThePopupRules) {
  // Scripted minutes: each step adds an X-ray minute (W/m²) and sets NOAA's present S level,
  // then checks at that minute. Want: what is told ("F" a flare, "S" a storm, "-" nothing) and
  // whether it pops up.
  struct TStep {
    const char* Name;
    int Minute;
    double Flux;
    int S;
    bool Quiet;
    const char* Want;
    bool Popup;
  };
  const TStep Steps[] = {
      {"quiet sun", 0, 2e-6, 0, false, "-", false},
      {"rising past M1: not yet M5", 1, 2e-5, 0, false, "-", false},
      {"M5 reached: told", 2, 6e-5, 0, false, "F", true},
      {"the same flare peaks higher: not again", 3, 1.2e-4, 0, false, "-", false},
      {"a radiation storm begins, within ten minutes of the popup: waits", 4, 8e-5, 1, false, "-",
       false},
      {"ten minutes on: the storm pops up", 12, 3e-5, 1, false, "S", true},
      {"S2 within the same storm: not again", 13, 2e-5, 2, false, "-", false},
      {"the flare ends below M1", 14, 5e-6, 0, false, "-", false},
      {"a new flare in the night theme: told to the tray only", 30, 7e-5, 0, true, "F", false},
      {"it goes on: nothing", 31, 9e-5, 0, false, "-", false},
  };
  TestUtil::TTempDir Dir;
  const TDateTime Start = At(2023, 10, 9, 12, 0);
  std::vector<TXraySample> Xray;
  TSolarAlert Alert(Dir.File("SolarAlert.txt"));
  for (const TStep& s : Steps) {
    const TDateTime Now = Start + s.Minute / 1440.0;
    Xray.push_back({Now, s.Flux, 18});
    TRadioNow r;
    r.Xray = XrayAt(Xray, Now);
    r.HasScales = true;
    r.Scales.S = s.S;
    const TSolarNews News = Alert.Check(r, Xray, true, true, Now, s.Quiet);
    const std::string Got = News.Flare ? "F" : News.Storm ? "S" : "-";
    EXPECT_EQ(Got, s.Want) << s.Name;
    EXPECT_EQ(News.Popup, s.Popup) << s.Name;
    if (News.Flare) {
      EXPECT_GE(News.Peak.Flux, FlareNotifyFlux) << s.Name;
    }
  }
  // A restart remembers what was told: the flare under way stays told.
  TSolarAlert Again(Dir.File("SolarAlert.txt"));
  EXPECT_EQ(Again.Record(), Alert.Record());
  const TDateTime Now = Start + 32 / 1440.0;
  Xray.push_back({Now, 9e-5, 18});
  TRadioNow r;
  r.Xray = XrayAt(Xray, Now);
  EXPECT_FALSE(Again.Check(r, Xray, true, true, Now, false).Any());
  // Switched off (the default), nothing is told.
  TSolarAlert Off;
  EXPECT_FALSE(Off.Check(r, Xray, false, false, Now, false).Any());
}
