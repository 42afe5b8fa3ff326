// Which watches, warnings and alerts notify: the threshold, the kinds chosen, the impact
// latitude and the dark hours at the place.
#include <gtest/gtest.h>

#include "geomag/space/MessageAlert.h"

using namespace Geomag;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

TDateTime At(int Y, int Mo, int D, int H = 0, int Mi = 0) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

std::vector<std::string> Ids(const std::vector<TSpaceEvent>& Events) {
  std::vector<std::string> Out;
  for (const auto& e : Events) Out.push_back(e.Id.Text());
  return Out;
}

TAlertRule Threshold(int Kp) {
  TAlertRule r;
  r.ThresholdKp = Kp;
  return r;
}

// The place decides: aurora overhead needs Kp 8 there, whatever its impact latitude says.
TAlertRule Place(double Latitude, double Longitude, bool DarkOnly) {
  TAlertRule r;
  r.ForPlace = true;
  r.ThresholdKp = 8;
  r.DarkOnly = DarkOnly;
  r.Latitude = Latitude;
  r.Longitude = Longitude;
  return r;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(MessageAlert, TheMessagesThatCountByThresholdAndKind) {
  const auto Messages = LoadMessages(Fx + "storm.json").Messages;
  const auto Only = [](int Kp, bool Watches, bool Warnings, bool Alerts) {
    TAlertRule r = Threshold(Kp);
    r.Kinds = {true, Watches, Warnings, Alerts};
    return r;
  };
  const struct {
    const char* Name;
    TAlertRule Rule;
    TDateTime Now;
    Strings Counting;
  } Cases[] = {
      // The K4 warning is below G1; the G2 watch reaches it.
      {"the watch", Threshold(5), At(2026, 4, 25, 6), {"WATA30/290"}},
      {"K4 and up", Threshold(4), At(2026, 4, 25, 6), {"WARK04/4100", "WATA30/290"}},
      {"warnings only", Only(4, false, true, false), At(2026, 4, 25, 6), {"WARK04/4100"}},
      {"the extension and the watch's G1 day",
       Threshold(5),
       At(2026, 4, 26, 3),
       {"WARK05/2211", "WATA30/290"}},
      {"the alert",
       Threshold(5),
       At(2026, 4, 26, 4, 15),
       {"ALTK05/1500", "WARK05/2211", "WATA30/290"}},
      {"alerts off",
       Only(5, true, true, false),
       At(2026, 4, 26, 4, 15),
       {"WARK05/2211", "WATA30/290"}},
      // "None (Bellow G1)": the watch is cancelled, the rest has ended.
      {"the cancellation", Threshold(5), At(2026, 4, 26, 17), {}},
      {"a higher threshold", Threshold(7), At(2026, 4, 25, 6), {}},
      {"never", Threshold(0), At(2026, 4, 25, 6), {}},
  };
  for (const auto& c : Cases)
    EXPECT_EQ(Ids(CountingMessages(SpaceEvents(Messages, c.Now), c.Rule, c.Now)), c.Counting)
        << c.Name;
}

TEST(MessageAlert, TheImpactLatitudeAndTheDarkHoursAtThePlace) {
  const auto Storm = SpaceEvents(LoadMessages(Fx + "storm.json").Messages, At(2026, 4, 25, 6));
  const auto YearEnd =
      SpaceEvents(LoadMessages(Fx + "year-end.json").Messages, At(2026, 12, 30, 21));
  const TSpaceEvent& Watch = Storm[4];    // WATA30/290: G2, poleward of 55 degrees
  const TSpaceEvent& Warning = Storm[3];  // WARK04/4100: 02:55-12:00 on 25 April
  ASSERT_EQ(Watch.Id.Text(), "WATA30/290");
  ASSERT_EQ(Warning.Id.Text(), "WARK04/4100");
  const struct {
    const char* Name;
    const TSpaceEvent& Event;
    TAlertRule Rule;
    TDateTime Now;
    bool Counts;
  } Cases[] = {
      {"Edinburgh lies within the impact latitude", Watch, Place(55.95, -3.19, false),
       At(2026, 4, 25, 6), true},
      {"Rome does not", Watch, Place(41.9, 12.5, false), At(2026, 4, 25, 6), false},
      {"Edinburgh has dark hours in April", Watch, Place(55.95, -3.19, true), At(2026, 4, 25, 6),
       true},
      {"Tromsø has none in late April", Watch, Place(69.65, 18.96, true), At(2026, 4, 25, 6),
       false},
      {"Tromsø in the polar night", YearEnd[0], Place(69.65, 18.96, true), At(2026, 12, 30, 21),
       true},
      {"a K4 warning at threshold 4", Warning, Threshold(4), At(2026, 4, 25, 6), true},
      {"its hours are daylight in Edinburgh", Warning,
       [] {
         TAlertRule r = Place(55.95, -3.19, true);
         r.ThresholdKp = 4;
         return r;
       }(),
       At(2026, 4, 25, 6), false},
      {"a watch whose days have passed", Watch, Threshold(5), At(2026, 4, 27, 1), false},
  };
  for (const auto& c : Cases) EXPECT_EQ(MessageCounts(c.Event, c.Rule, c.Now), c.Counts) << c.Name;
}

TEST(MessageAlert, WhatAMessageMeansAtAPlace) {
  TSpaceEvent Watch;
  Watch.Kind = TMessageKind::Watch;
  Watch.Scale = TScale::G;
  Watch.Level = 2;
  Watch.Days = {{At(2026, 4, 24), 1}, {At(2026, 4, 25), 2}, {At(2026, 4, 26), 0}};
  TSpaceEvent Warning;
  Warning.Kind = TMessageKind::Warning;
  Warning.Scale = TScale::K;
  Warning.Level = 5;
  const struct {
    const char* Name;
    const TSpaceEvent& Event;
    int Horizon;  // thirds the place needs low on its horizon
    int Kp;
    bool Reaches;
    std::vector<TDateTime> Days;
  } Cases[] = {
      // Tromsø needs Kp 0o: every storm day of the watch reaches it.
      {"watch at Tromso", Watch, 0, 6, true, {At(2026, 4, 24), At(2026, 4, 25)}},
      // Edinburgh needs 5+ (16 thirds): G2 (Kp 6) does on its G2 day only.
      {"watch at Edinburgh", Watch, 16, 6, true, {At(2026, 4, 25)}},
      // Paris needs 7o: G2 does not.
      {"watch at Paris", Watch, 21, 6, false, {}},
      {"warning at Edinburgh", Warning, 16, 5, false, {}},
      {"warning at Oslo", Warning, 13, 5, true, {}},
      {"beyond Kp 9", Warning, -1, 5, false, {}},
  };
  for (const auto& c : Cases) {
    const TEventAtPlace a = EventAtPlace(c.Event, c.Horizon);
    EXPECT_EQ(a.Kp, c.Kp) << c.Name;
    EXPECT_EQ(a.Reaches, c.Reaches) << c.Name;
    EXPECT_EQ(a.Days, c.Days) << c.Name;
  }
}
