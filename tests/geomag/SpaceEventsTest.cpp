// The lifecycle of watches, warnings and alerts: a storm's messages walked through at
// instants, the watch that spans the new year, cancellations of extended warnings, and what a
// notifier is told.
#include <gtest/gtest.h>

#include "geomag/space/SpaceEvents.h"

using namespace Geomag;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

TDateTime At(int Y, int Mo, int D, int H = 0, int Mi = 0) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

std::string StateText(TEventState s) {
  switch (s) {
    case TEventState::InForce:
      return "in force";
    case TEventState::NotYetIssued:
      return "not yet issued";
    case TEventState::Expired:
      return "expired";
    case TEventState::Cancelled:
      return "cancelled";
    case TEventState::Superseded:
      return "superseded";
    case TEventState::Extended:
      return "extended";
  }
  return "?";
}

// "WARK05/2210 extended by WARK05/2211", one per event in the order given.
std::vector<std::string> Describe(const std::vector<TSpaceEvent>& Events) {
  std::vector<std::string> Out;
  for (const auto& e : Events) {
    std::string s = e.Id.Text() + " " + StateText(e.State);
    if (!e.By.Code.empty()) s += " by " + e.By.Text();
    Out.push_back(s);
  }
  return Out;
}

std::vector<TSpaceMessage> Read(const std::string& File) {
  const TMessagesRead r = LoadMessages(Fx + File);
  EXPECT_EQ(r.Reason, "") << File;
  return r.Messages;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(SpaceEvents, AStormWalkedThroughItsMessages) {
  const auto Messages = Read("storm.json");
  const struct {
    const char* Name;
    TDateTime Now;
    Strings Events;  // newest issue first; the cancellation and the other code are no events
    int G[4];        // the watch's level for 24..27 April
  } Rows[] = {
      {"the first watch",
       At(2026, 4, 24, 12),
       {"ALTK05/1500 not yet issued", "WARK05/2211 not yet issued", "WARK05/2210 not yet issued",
        "WARK04/4100 not yet issued", "WATA30/290 not yet issued", "WATA20/1150 in force"},
       {1, 0, 0, 0}},
      {"a newer watch supersedes it",
       At(2026, 4, 25, 6),
       {"ALTK05/1500 not yet issued", "WARK05/2211 not yet issued", "WARK05/2210 not yet issued",
        "WARK04/4100 in force", "WATA30/290 in force", "WATA20/1150 superseded by WATA30/290"},
       {0, 2, 1, 0}},
      {"the K4 warning past its end",
       At(2026, 4, 25, 13),
       {"ALTK05/1500 not yet issued", "WARK05/2211 not yet issued", "WARK05/2210 not yet issued",
        "WARK04/4100 expired", "WATA30/290 in force", "WATA20/1150 superseded by WATA30/290"},
       {0, 2, 1, 0}},
      {"the K5 warning extended at its end",
       At(2026, 4, 26, 3),
       {"ALTK05/1500 not yet issued", "WARK05/2211 in force", "WARK05/2210 extended by WARK05/2211",
        "WARK04/4100 expired", "WATA30/290 in force", "WATA20/1150 superseded by WATA30/290"},
       {0, 2, 1, 0}},
      {"an alert issued a little after a slow clock",
       At(2026, 4, 26, 4, 8),
       {"ALTK05/1500 in force", "WARK05/2211 in force", "WARK05/2210 extended by WARK05/2211",
        "WARK04/4100 expired", "WATA30/290 in force", "WATA20/1150 superseded by WATA30/290"},
       {0, 2, 1, 0}},
      {"the alert past its slot",
       At(2026, 4, 26, 6),
       {"ALTK05/1500 expired", "WARK05/2211 in force", "WARK05/2210 extended by WARK05/2211",
        "WARK04/4100 expired", "WATA30/290 in force", "WATA20/1150 superseded by WATA30/290"},
       {0, 2, 1, 0}},
      {"the watch cancelled, the extension ended",
       At(2026, 4, 26, 17),
       {"ALTK05/1500 expired", "WARK05/2211 expired", "WARK05/2210 extended by WARK05/2211",
        "WARK04/4100 expired", "WATA30/290 cancelled by WATA30/291",
        "WATA20/1150 superseded by WATA30/290"},
       {0, 0, 0, 0}},
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const auto Events = SpaceEvents(Messages, Row.Now);
    EXPECT_EQ(Describe(Events), Row.Events);
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(WatchLevelOn(Events, At(2026, 4, 24 + d, 12)), Row.G[d]) << "24 April + " << d;
  }
}

TEST(SpaceEvents, EachEventCarriesItsWindowAndWhatItSays) {
  const auto Messages = Read("storm.json");
  const auto Events = SpaceEvents(Messages, At(2026, 4, 26, 5));
  ASSERT_EQ(Events.size(), 6u);
  const TSpaceEvent& Alert = Events[0];
  EXPECT_EQ(Alert.Kind, TMessageKind::Alert);
  EXPECT_EQ(Alert.ValidFrom, At(2026, 4, 26, 3));  // the slot of "Threshold Reached: 0409"
  EXPECT_EQ(Alert.ValidTo, At(2026, 4, 26, 6));
  EXPECT_EQ(Alert.Scale, TScale::K);
  EXPECT_EQ(Alert.Level, 5);
  EXPECT_EQ(StormLevelOfK(Alert.Level), 1);
  const TSpaceEvent& Extension = Events[1];
  EXPECT_EQ(Extension.ValidTo, At(2026, 4, 26, 15));
  EXPECT_EQ(Extension.ImpactLatitude, 60);
  const TSpaceEvent& Watch = Events[4];
  EXPECT_EQ(Watch.Id, (TMessageId{"WATA30", 290}));
  EXPECT_EQ(Watch.ValidFrom, At(2026, 4, 25));
  EXPECT_EQ(Watch.ValidTo, At(2026, 4, 27));  // Apr 27 predicts none
  EXPECT_EQ(Watch.Days.size(), 3u);
  EXPECT_EQ(Messages[Watch.Message].Serial, 290);  // the full text is one step away
}

TEST(SpaceEvents, TheYearEndWatchStandsUntilItsLastJanuaryDay) {
  const auto Messages = Read("year-end.json");
  const auto Events = SpaceEvents(Messages, At(2027, 1, 2, 23, 59));
  ASSERT_EQ(Events.size(), 1u);
  EXPECT_TRUE(Events[0].InForce());
  EXPECT_EQ(Events[0].ValidTo, At(2027, 1, 3));
  EXPECT_EQ(WatchLevelOn(Events, At(2027, 1, 1, 12)), 2);
  EXPECT_EQ(WatchLevelOn(Events, At(2026, 1, 1, 12)), 0);
  EXPECT_EQ(SpaceEvents(Messages, At(2027, 1, 3))[0].State, TEventState::Expired);
}

TEST(SpaceEvents, ACancellationWithdrawsItsSerialAndItsExtensionsUnderItsOwnCode) {
  const auto Msg = [](const char* Code, int Serial, const char* Time, const std::string& Body) {
    return ReadMessage(std::string("Space Weather Message Code: ") + Code +
                       "\r\nSerial Number: " + std::to_string(Serial) +
                       "\r\nIssue Time: 2026 Apr 25 " + Time + " UTC\r\n\r\n" + Body);
  };
  const std::vector<TSpaceMessage> Messages = {
      Msg("WARK05", 10, "0100",
          "WARNING: Geomagnetic K-index of 5 expected\nValid From: 2026 Apr 25 0100 UTC\n"
          "Valid To: 2026 Apr 25 0600 UTC\n"),
      Msg("WARK05", 11, "0550",
          "EXTENDED WARNING: Geomagnetic K-index of 5 expected\nExtension to Serial Number: 10\n"
          "Valid From: 2026 Apr 25 0100 UTC\nNow Valid Until: 2026 Apr 25 1200 UTC\n"),
      // Serial 10 of another code: untouched by the cancellation below.
      Msg("WARK04", 10, "0100",
          "WARNING: Geomagnetic K-index of 4 expected\nValid From: 2026 Apr 25 0100 UTC\n"
          "Valid To: 2026 Apr 25 1200 UTC\n"),
      Msg("WARK05", 12, "0800",
          "CANCEL WARNING: Geomagnetic K-index of 5 expected\nCancel Serial Number: 10\n"
          "Original Issue Time: 2026 Apr 25 0100 UTC\n"),
  };
  EXPECT_EQ(
      Describe(SpaceEvents(Messages, At(2026, 4, 25, 7))),
      (Strings{"WARK05/11 in force", "WARK05/10 extended by WARK05/11", "WARK04/10 in force"}));
  const auto After = SpaceEvents(Messages, At(2026, 4, 25, 9));
  EXPECT_EQ(Describe(After), (Strings{"WARK05/11 cancelled by WARK05/12",
                                      "WARK05/10 cancelled by WARK05/12", "WARK04/10 in force"}));

  // The notifier told of the extension and the K4 warning hears the extension withdrawn.
  const TNotifyChanges c = NotifyChanges(After, {{"WARK05", 11}, {"WARK04", 10}});
  EXPECT_TRUE(c.NewlyInForce.empty());
  EXPECT_EQ(c.Withdrawn, (std::vector<TMessageId>{{"WARK05", 11}}));
  EXPECT_EQ(c.Notified, (std::set<TMessageId>{{"WARK04", 10}}));
}

TEST(SpaceEvents, TheNotifierHearsOfEachEventOnceAndOfCancellations) {
  const auto Messages = Read("storm.json");
  std::set<TMessageId> Notified;
  const struct {
    TDateTime Now;
    Strings New, Withdrawn;
  } Steps[] = {
      {At(2026, 4, 25, 6), {"WARK04/4100", "WATA30/290"}, {}},
      {At(2026, 4, 25, 7), {}, {}},
      {At(2026, 4, 26, 3), {"WARK05/2211"}, {}},  // the warning itself came and went unheard
      // The K4 warning expired and 2211 ran out: no withdrawals; the cancelled watch is one.
      {At(2026, 4, 26, 17), {}, {"WATA30/290"}},
      {At(2026, 4, 26, 18), {}, {}},
  };
  for (const auto& s : Steps) {
    const TNotifyChanges c = NotifyChanges(SpaceEvents(Messages, s.Now), Notified);
    Strings New, Withdrawn;
    for (const auto& Id : c.NewlyInForce) New.push_back(Id.Text());
    for (const auto& Id : c.Withdrawn) Withdrawn.push_back(Id.Text());
    EXPECT_EQ(New, s.New);
    EXPECT_EQ(Withdrawn, s.Withdrawn);
    Notified = c.Notified;
  }
}

TEST(SpaceEvents, OfTwoCopiesOfOneSerialTheLaterIssuedCounts) {
  const std::string Head = "Space Weather Message Code: WARK04\r\nSerial Number: 5\r\n";
  const std::vector<TSpaceMessage> Messages = {
      ReadMessage(Head + "Issue Time: 2026 Apr 25 0100 UTC\r\n\r\nWARNING: K4\n"
                         "Valid To: 2026 Apr 25 0300 UTC\n"),
      ReadMessage(Head + "Issue Time: 2026 Apr 25 0200 UTC\r\n\r\nWARNING: K4 corrected\n"
                         "Valid To: 2026 Apr 25 0900 UTC\n"),
  };
  const auto Events = SpaceEvents(Messages, At(2026, 4, 25, 4));
  ASSERT_EQ(Events.size(), 1u);
  EXPECT_EQ(Events[0].Headline, "K4 corrected");
  EXPECT_TRUE(Events[0].InForce());
  EXPECT_TRUE(SpaceEvents({}, At(2026, 4, 25, 4)).empty());
}

TEST(SpaceEvents, AnAlertStandsForTheSlotOfItsThresholdElseOfItsIssue) {
  const auto Alert = [](const std::string& Lines) {
    return ReadMessage(
        "Space Weather Message Code: ALTK06\r\nSerial Number: 9\r\n"
        "Issue Time: 2026 Apr 25 0601 UTC\r\n\r\nALERT: Geomagnetic K-index of 6 \n" +
        Lines);
  };
  const struct {
    const char* Name;
    std::string Lines;
    TDateTime From;
    TEventState At0605;
  } Cases[] = {
      {"threshold in the slot before", "Threshold Reached: 2026 Apr 25 0559 UTC\n",
       At(2026, 4, 25, 3), TEventState::Expired},
      {"no threshold", "Active Warning: Yes\n", At(2026, 4, 25, 6), TEventState::InForce},
  };
  for (const auto& c : Cases) {
    const auto Events = SpaceEvents({Alert(c.Lines)}, At(2026, 4, 25, 6, 5));
    ASSERT_EQ(Events.size(), 1u) << c.Name;
    EXPECT_EQ(Events[0].ValidFrom, c.From) << c.Name;
    EXPECT_EQ(Events[0].ValidTo, c.From + 0.125) << c.Name;
    EXPECT_EQ(Events[0].State, c.At0605) << c.Name;
  }
}
