// Which watches, warnings and alerts notify: the threshold, the impact latitude, the dark hours
// at the place, once per message across restarts, and a cancellation's withdrawal.
#include <gtest/gtest.h>

#include "geomag/MessageAlert.h"
#include "tests/common/TestUtil.h"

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
std::vector<std::string> Ids(const std::vector<TMessageId>& List) {
  std::vector<std::string> Out;
  for (const auto& Id : List) Out.push_back(Id.Text());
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

TEST(MessageAlert, EachMessageThatReachesTheThresholdOnceAndCancellationsWithdrawn) {
  const auto Messages = LoadMessages(Fx + "storm.json").Messages;
  const struct {
    const char* Name;
    TAlertRule Rule;
    TDateTime Now;
    Strings Notify, Withdraw;
  } Steps[] = {
      // The K4 warning is below G1; the G2 watch reaches it.
      {"the watch", Threshold(5), At(2026, 4, 25, 6), {"WATA30/290"}, {}},
      {"nothing new", Threshold(5), At(2026, 4, 25, 7), {}, {}},
      // The warning 2210 came and went between two checks; its extension is told.
      {"the extension", Threshold(5), At(2026, 4, 26, 3), {"WARK05/2211"}, {}},
      {"the alert", Threshold(5), At(2026, 4, 26, 4, 15), {"ALTK05/1500"}, {}},
      // "None (Bellow G1)": the watch's notification is taken back; ended ones are not.
      {"the cancellation", Threshold(5), At(2026, 4, 26, 17), {}, {"WATA30/290"}},
  };
  TMessageAlert Alert;
  for (const auto& s : Steps) {
    SCOPED_TRACE(s.Name);
    const TMessageNotices n = Alert.Check(SpaceEvents(Messages, s.Now), s.Rule, s.Now);
    EXPECT_EQ(Ids(n.Notify), s.Notify);
    EXPECT_EQ(Ids(n.Withdraw), s.Withdraw);
  }
  // A higher threshold, or none: nothing is told, so nothing is withdrawn.
  for (int Kp : {7, 0}) {
    TMessageAlert Quiet;
    EXPECT_TRUE(
        Quiet.Check(SpaceEvents(Messages, At(2026, 4, 25, 6)), Threshold(Kp), At(2026, 4, 25, 6))
            .Notify.empty());
    EXPECT_TRUE(
        Quiet.Check(SpaceEvents(Messages, At(2026, 4, 26, 17)), Threshold(Kp), At(2026, 4, 26, 17))
            .Withdraw.empty());
  }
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

TEST(MessageAlert, TheNotifiedAreRememberedAcrossRestarts) {
  TestUtil::TTempDir Dir;
  const std::string File = Dir.File("MessagesNotified.txt");
  const auto Messages = LoadMessages(Fx + "storm.json").Messages;
  const TDateTime Now = At(2026, 4, 25, 6);
  {
    TMessageAlert First(File);
    EXPECT_EQ(Ids(First.Check(SpaceEvents(Messages, Now), Threshold(5), Now).Notify),
              Strings{"WATA30/290"});
  }
  EXPECT_EQ(TestUtil::ReadFile(File), "WATA30/290\n");
  TMessageAlert Again(File);
  EXPECT_TRUE(Again.Check(SpaceEvents(Messages, Now), Threshold(5), Now).Notify.empty());
  // After the restart the cancellation still withdraws it; the list is then empty.
  const TDateTime Later = At(2026, 4, 26, 17);
  EXPECT_EQ(Ids(Again.Check(SpaceEvents(Messages, Later), Threshold(5), Later).Withdraw),
            Strings{"WATA30/290"});
  EXPECT_EQ(TestUtil::ReadFile(File), "");
  // A damaged file is read for what reads in it.
  TestUtil::WriteFile(File, "garbage\r\nWARK05/2211\r\n/3\n");
  EXPECT_EQ(TMessageAlert(File).Notified(), (std::set<TMessageId>{{"WARK05", 2211}}));
}
