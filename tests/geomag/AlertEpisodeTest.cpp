// One notification per episode: the storm and SWPC's messages grow one notice, a restart, a
// changed threshold or a list that briefly lacks a message tell nothing again, new popups are
// spaced, a cancellation closes the notice by its stored id, and the record stays bounded.
#include <gtest/gtest.h>

#include "geomag/space/AlertEpisode.h"
#include "support/TextFile.h"
#include "tests/common/TestUtil.h"

using namespace Geomag;

namespace {

const std::string Fx = std::string(AUROSCOPE_FIXTURES) + "/messages/";

TDateTime At(int Y, int Mo, int D, int H = 0, int Mi = 0) {
  return DateTime::EncodeDateTime(Y, Mo, D, H, Mi, 0, 0);
}

// A table of one day with predicted values in thirds at the given slots (Kp 0+ elsewhere).
TDayTable StormDay(TDateTime Day, std::initializer_list<std::pair<int, int>> Slots) {
  TGeomagUTCDateRec r{};
  r.UTCDate = Day;
  for (int i = 0; i < 8; ++i) r.Segment[i] = r.Thirds[i] = 1 | KpPredicted;
  for (const auto& [Slot, Thirds] : Slots) {
    r.Segment[Slot] = static_cast<int8_t>(((Thirds + 1) / 3) | KpPredicted);
    r.Thirds[Slot] = static_cast<int8_t>(Thirds | KpPredicted);
  }
  TDayTable t;
  t.MergeDateRec(r);
  return t;
}

TAlertRule Threshold(int Kp) {
  TAlertRule r;
  r.ThresholdKp = Kp;
  return r;
}

constexpr auto None = TNoticeAction::None;
constexpr auto Popup = TNoticeAction::Popup;
constexpr auto Replace = TNoticeAction::Replace;
constexpr auto Close = TNoticeAction::Close;

// One check of a scripted run: what the program holds at Now, and what it is to do.
struct TStep {
  TStep(const char* Name, TDateTime Now, TDayTable Table, std::vector<TSpaceEvent> Events = {},
        TAlertRule Rule = Threshold(5), bool Restart = false, TNoticeAction Want = None,
        uint32_t WantId = 0, uint32_t Sent = 0, bool Quiet = false)
      : Name(Name),
        Now(Now),
        Table(std::move(Table)),
        Events(std::move(Events)),
        Rule(Rule),
        Restart(Restart),
        Want(Want),
        WantId(WantId),
        Sent(Sent),
        Quiet(Quiet) {}
  const char* Name;
  TDateTime Now;
  TDayTable Table;
  std::vector<TSpaceEvent> Events;
  TAlertRule Rule;
  bool Restart;        // the program starts again before this check
  TNoticeAction Want;  // what the notifier is to do
  uint32_t WantId;     // the notice replaced or closed
  uint32_t Sent;       // the id the service gives what is sent
  bool Quiet;          // a night theme without popups
};

// Runs the steps over one record file, restarting where a step says so.
void RunSteps(const std::vector<TStep>& Steps, const std::string& File) {
  auto Episode = std::make_unique<TAlertEpisode>(File);
  for (const auto& s : Steps) {
    SCOPED_TRACE(s.Name);
    if (s.Restart) Episode = std::make_unique<TAlertEpisode>(File);
    const TNoticeStep Step = Episode->Check(s.Rule, s.Table, s.Events, s.Now, s.Quiet);
    EXPECT_EQ(Step.Action, s.Want);
    EXPECT_EQ(Step.NoticeId, s.WantId);
    if (s.Sent != 0) Episode->NoticeSent(s.Sent);
  }
}

}  // namespace

TEST(AlertEpisode, TheStormGrowsOneNoticeAndTellsNothingTwice) {
  TestUtil::TTempDir Dir;
  const TDateTime Day = At(2026, 11, 4);
  const auto H = [Day](double Hours) { return Day + Hours / 24; };
  const TDayTable G2 = StormDay(Day, {{5, 18}, {6, 16}});  // 15-21 UTC
  const TDayTable G3 = StormDay(Day, {{5, 18}, {6, 21}});
  const TDayTable Quiet = StormDay(Day, {});
  const TDayTable Later = StormDay(Day + 3, {{5, 15}});
  RunSteps(
      {{"quiet", H(9), Quiet},
       {"G2 ahead: a new notice", H(10), G2, {}, Threshold(5), false, Popup, 0, 7},
       {"the same a minute later", H(10.02), G2},
       {"a restart within the episode", H(11), G2, {}, Threshold(5), true},
       {"G3: the notice is replaced", H(12), G3, {}, Threshold(5), false, Replace, 7, 7},
       {"threshold 8: nothing counts, the episode stands", H(12.5), G3, {}, Threshold(8)},
       {"threshold back to 5: the same storm", H(12.6), G3, {}, Threshold(5)},
       {"threshold 4 and a restart: the same storm", H(12.7), G3, {}, Threshold(4), true},
       {"forecast lowered", H(13), Quiet},
       {"raised again within the known storm", H(13.5), G2},
       {"days later, a new episode", Day + 3 + 1.0 / 24, Later, {}, Threshold(5), false, Popup}},
      Dir.File("AlertEpisode.txt"));
  // A damaged record is no episode; a record of any size the program writes reads back whole.
  TestUtil::WriteFile(Dir.File("AlertEpisode.txt"), "Until=x\nStorm=12\nNotice=-3\n");
  EXPECT_EQ(TAlertEpisode(Dir.File("AlertEpisode.txt")).Record(), TEpisodeRecord());
}

TEST(AlertEpisode, NewPopupsAreSpacedAndTheNightThemesShowNone) {
  TestUtil::TTempDir Dir;
  const TDateTime Day = At(2026, 11, 4);
  const auto M = [Day](int Minutes) { return Day + 10.0 / 24 + Minutes / 1440.0; };
  const TDayTable G1 = StormDay(Day, {{5, 14}});  // 15-18 UTC
  const TDayTable G2 = StormDay(Day, {{5, 17}});
  const TDayTable G3 = StormDay(Day, {{5, 20}});
  const TDayTable Quiet = StormDay(Day, {});
  const TDayTable Next = StormDay(Day, {{7, 14}});  // 21-24 UTC
  RunSteps(
      {// No id from the service (no service, or the tray's message): every growth is a popup.
       {"G1", M(0), G1, {}, Threshold(5), false, Popup},
       {"G2 four minutes later waits", M(4), G2},
       {"and comes once ten minutes have passed", M(11), G2, {}, Threshold(5), false, Popup, 0, 5},
       {"G3 replaces it at once", M(12), G3, {}, Threshold(5), false, Replace, 5},
       // 18:00: the slots known have passed; a new episode at 21:00 pops up anew.
       {"a new episode", Day + 18.5 / 24, Next, {}, Threshold(5), false, Popup}},
      Dir.File("Spaced.txt"));
  // With the night theme nothing pops up, and what the tray showed is not told again.
  RunSteps({{"night", M(0), G1, {}, Threshold(5), false, None, 0, 0, true},
            {"day again", M(30), G1},
            {"higher at night", M(40), G2, {}, Threshold(5), false, None, 0, 0, true},
            {"higher by day", M(50), G3, {}, Threshold(5), false, Popup},
            {"quiet", M(60), Quiet}},
           Dir.File("Night.txt"));
}

TEST(AlertEpisode, MessagesJoinTheNoticeAndACancellationClosesItAfterARestart) {
  TestUtil::TTempDir Dir;
  const auto Messages = LoadMessages(Fx + "storm.json").Messages;
  const auto Events = [&Messages](TDateTime Now) { return SpaceEvents(Messages, Now); };
  const TDayTable Empty;
  TAlertRule Quiet = Threshold(5);
  Quiet.Kinds.Warnings = Quiet.Kinds.Alerts = false;
  const TDateTime Watch = At(2026, 4, 25, 6), Extension = At(2026, 4, 26, 3),
                  Alert = At(2026, 4, 26, 4, 15), Cancel = At(2026, 4, 26, 17);
  RunSteps(
      {// The K4 warning is below G1; the G2 watch reaches it.
       {"the watch", Watch, Empty, Events(Watch), Threshold(5), false, Popup, 0, 41},
       {"a list that lacks it", Watch + 0.01, Empty, {}},
       {"the watch listed again", Watch + 0.02, Empty, Events(Watch)},
       {"a higher threshold, then back", Watch + 0.03, Empty, Events(Watch), Threshold(7)},
       {"the same watch", Watch + 0.04, Empty, Events(Watch)},
       {"warnings and alerts off", Extension, Empty, Events(Extension), Quiet},
       // The warning 2210 came and went between two checks; its extension grows the notice.
       {"the extension", Extension, Empty, Events(Extension), Threshold(5), false, Replace, 41},
       {"the alert, after a restart", Alert, Empty, Events(Alert), Threshold(5), true, Replace, 41},
       // "None (Bellow G1)": the watch taken back; the warning and the alert have ended.
       {"the cancellation, after a restart", Cancel, Empty, Events(Cancel), Threshold(5), true,
        Close, 41},
       {"nothing more", Cancel + 0.01, Empty, Events(Cancel)}},
      Dir.File("AlertEpisode.txt"));
  // A cancellation that leaves the storm replaces the notice with what stands.
  const TAlertRule G1 = Threshold(5);
  const TDayTable Storm = StormDay(At(2026, 4, 26), {{6, 16}, {7, 16}});
  RunSteps({{"watch and storm", Watch, Storm, Events(Watch), G1, false, Popup, 0, 3},
            {"the watch cancelled", Cancel, Storm, Events(Cancel), G1, false, Replace, 3}},
           Dir.File("Storm.txt"));
}

TEST(AlertEpisode, ThousandsOfWarningsMakeOneNoticeAndABoundedRecord) {
  TestUtil::TTempDir Dir;
  const std::string File = Dir.File("AlertEpisode.txt");
  const TDateTime Now = At(2026, 4, 25, 6);
  std::vector<TSpaceEvent> Events;
  for (int i = 1; i <= 2900; ++i) {
    TSpaceEvent e;
    e.Id = {"WARK05", i};
    e.Kind = TMessageKind::Warning;
    e.Scale = TScale::K;
    e.Level = 5;
    e.IssueTime = Now - 0.1;
    e.ValidFrom = Now - 0.1;
    e.ValidTo = Now + 0.5;
    Events.push_back(e);
  }
  const TDayTable Empty;
  RunSteps({{"2900 warnings", Now, Empty, Events, Threshold(5), false, Popup, 0, 9},
            {"again", Now + 0.01, Empty, Events},
            {"after a restart", Now + 0.02, Empty, Events, Threshold(5), true}},
           File);
  std::string Text;
  ASSERT_TRUE(TextFile::ReadFileBytes(File, Text));
  EXPECT_LE(Text.size(), RecordByteCap);
  const TAlertEpisode Read(File);
  EXPECT_EQ(Read.Record().Messages.size(), MessageMemoryCap);
  EXPECT_EQ(Read.Record().NoticeId, 9u);
  EXPECT_EQ(Read.Record().Told.Warning, 5);
  // The text reads back as written.
  EXPECT_EQ(ParseEpisodeRecord(EpisodeRecordText(Read.Record())), Read.Record());
}
