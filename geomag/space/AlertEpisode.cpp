#include "geomag/space/AlertEpisode.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "geomag/kp/JsonBody.h"
#include "geomag/space/MessageAlert.h"
#include "geomag/space/NowFeed.h"
#include "support/TextFile.h"

namespace Geomag {

namespace {

// A whole number within Min..Max, or nothing.
std::optional<long> Whole(const std::string& Text, long Min, long Max) {
  if (Text.empty() || Text.size() > 12) return std::nullopt;
  char* End = nullptr;
  const long v = std::strtol(Text.c_str(), &End, 10);
  if (*End != '\0' || v < Min || v > Max) return std::nullopt;
  return v;
}

// Keeps MessageMemoryCap of the told messages when a list held more: the most recently listed,
// the watches first among them (a watch is what SWPC cancels most), then the higher serials.
void KeepRecent(std::map<TMessageId, TDateTime>& Messages) {
  std::vector<std::pair<TMessageId, TDateTime>> Order(Messages.begin(), Messages.end());
  const auto Watch = [](const TMessageId& Id) { return Id.Code.rfind("WATA", 0) == 0; };
  std::sort(Order.begin(), Order.end(), [&Watch](const auto& a, const auto& b) {
    if (a.second != b.second) return a.second > b.second;
    if (Watch(a.first) != Watch(b.first)) return Watch(a.first);
    return a.first > b.first;
  });
  Order.resize(MessageMemoryCap);
  Messages = {Order.begin(), Order.end()};
}

}  // namespace

TEpisodeContent EpisodeContent(const TAlertRule& Rule, const TDayTable& Table,
                               const std::vector<TSpaceEvent>& Events, TDateTime Now) {
  TEpisodeContent c;
  c.Storm = StormVerdictOf(Rule, Table, Now);
  c.Messages = CountingMessages(Events, Rule, Now);
  if (c.Storm) c.Until = c.Storm->Until;
  for (const auto& e : c.Messages) c.Until = std::max(c.Until, e.ValidTo);
  return c;
}

TEpisodeLevels LevelsOf(const TEpisodeContent& c) {
  TEpisodeLevels l;
  if (c.Storm) l.Storm = c.Storm->Level;
  for (const auto& e : c.Messages) {
    int& Kind = e.Kind == TMessageKind::Watch ? l.Watch
                : e.Kind == TMessageKind::Warning || e.Kind == TMessageKind::ExtendedWarning
                    ? l.Warning
                    : l.Alert;
    Kind = std::max(Kind, e.Level);
  }
  return l;
}

bool AnyHigher(const TEpisodeLevels& a, const TEpisodeLevels& b) {
  return a.Storm > b.Storm || a.Watch > b.Watch || a.Warning > b.Warning || a.Alert > b.Alert;
}

TEpisodeLevels Highest(const TEpisodeLevels& a, const TEpisodeLevels& b) {
  return {std::max(a.Storm, b.Storm), std::max(a.Watch, b.Watch), std::max(a.Warning, b.Warning),
          std::max(a.Alert, b.Alert)};
}

std::string EpisodeRecordText(const TEpisodeRecord& r) {
  std::string Text;
  if (r.Until > 0) {
    Text += "Until=" + TimeTagText(r.Until) + "\n";
    Text += "Storm=" + std::to_string(r.Told.Storm) + "\n";
    Text += "Watch=" + std::to_string(r.Told.Watch) + "\n";
    Text += "Warning=" + std::to_string(r.Told.Warning) + "\n";
    Text += "Alert=" + std::to_string(r.Told.Alert) + "\n";
    if (r.NoticeId != 0) Text += "Notice=" + std::to_string(r.NoticeId) + "\n";
  }
  if (r.LastPopup > 0) Text += "Popup=" + TimeTagText(r.LastPopup) + "\n";
  for (const auto& [Id, Seen] : r.Messages)
    Text += "Told=" + Id.Text() + " " + TimeTagText(Seen) + "\n";
  return Text;
}

TEpisodeRecord ParseEpisodeRecord(const std::string& Text) {
  TEpisodeRecord r;
  std::istringstream In(Text);
  std::string Line;
  while (std::getline(In, Line)) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    const size_t Eq = Line.find('=');
    if (Eq == std::string::npos) continue;
    const std::string Key = Line.substr(0, Eq), Value = Line.substr(Eq + 1);
    TDateTime t = 0;
    if (Key == "Until" && ParseTimeTag(Value, t)) {
      r.Until = t;
    } else if (Key == "Popup" && ParseTimeTag(Value, t)) {
      r.LastPopup = t;
    } else if (Key == "Notice") {
      if (const auto v = Whole(Value, 1, UINT32_MAX)) r.NoticeId = static_cast<uint32_t>(*v);
    } else if (Key == "Storm") {
      if (const auto v = Whole(Value, -1, 9)) r.Told.Storm = static_cast<int>(*v);
    } else if (Key == "Watch" || Key == "Warning" || Key == "Alert") {
      int* Level = Key == "Watch"     ? &r.Told.Watch
                   : Key == "Warning" ? &r.Told.Warning
                                      : &r.Told.Alert;
      if (const auto v = Whole(Value, 0, 9)) *Level = static_cast<int>(*v);
    } else if (Key == "Told") {
      const size_t Blank = Value.find(' ');
      TMessageId Id;
      if (Blank != std::string::npos && ParseMessageId(Value.substr(0, Blank), Id) &&
          ParseTimeTag(Value.substr(Blank + 1), t) && r.Messages.size() < MessageMemoryCap)
        r.Messages[Id] = t;
    }
  }
  // Levels and an id without the episode's end are no episode.
  if (r.Until <= 0) {
    r.Told = {};
    r.NoticeId = 0;
  }
  return r;
}

TAlertEpisode::TAlertEpisode(std::string StateFile) : StateFile_(std::move(StateFile)) {
  std::string Text;
  if (!StateFile_.empty() && TextFile::ReadFileBytes(StateFile_, Text) &&
      Text.size() <= RecordByteCap)
    Record_ = ParseEpisodeRecord(Text);
}

void TAlertEpisode::Keep(const TEpisodeRecord& Record) {
  if (Record == Record_) return;
  Record_ = Record;
  // A record that cannot be written costs at most one repeated notification after a restart.
  if (!StateFile_.empty()) TextFile::WriteFileAtomic(StateFile_, EpisodeRecordText(Record_));
}

void TAlertEpisode::NoticeSent(uint32_t Id) {
  if (Record_.Until <= 0 || Id == 0) return;  // the episode ended while the service answered
  TEpisodeRecord r = Record_;
  r.NoticeId = Id;
  Keep(r);
}

TNoticeStep TAlertEpisode::Check(const TAlertRule& Rule, const TDayTable& Table,
                                 const std::vector<TSpaceEvent>& Events, TDateTime Now,
                                 bool Quiet) {
  TNoticeStep Step;
  Step.Content = EpisodeContent(Rule, Table, Events, Now);
  const TEpisodeContent& c = Step.Content;
  TEpisodeRecord r = Record_;

  // The told messages a list still holds are remembered from now; the others for a while.
  bool Cancelled = false;
  for (const auto& e : Events) {
    const auto It = r.Messages.find(e.Id);
    if (It == r.Messages.end()) continue;
    if (e.State == TEventState::Cancelled) {
      // Taken back: forgotten, so that the cancellation acts once.
      Cancelled = Cancelled || r.Until > 0;
      r.Messages.erase(It);
    } else {
      It->second = Now;
    }
  }
  std::erase_if(r.Messages, [Now](const auto& m) { return m.second + MessageMemoryDays < Now; });

  // An episode whose known end has passed is over (also when it passed while nobody watched).
  if (r.Until > 0 && Now >= r.Until) {
    r.Until = 0;
    r.Told = {};
    r.NoticeId = 0;
  }
  if (Cancelled) {
    if (c.Empty()) {
      Step.Action = r.NoticeId != 0 ? TNoticeAction::Close : TNoticeAction::None;
      Step.NoticeId = r.NoticeId;
      r.Until = 0;
      r.Told = {};
      r.NoticeId = 0;
      Keep(r);
      return Step;
    }
    // What stands of the messages is what was told of them: a new message at the level of the
    // cancelled one is news again.
    const TEpisodeLevels Left = LevelsOf(c);
    r.Told.Watch = Left.Watch;
    r.Told.Warning = Left.Warning;
    r.Told.Alert = Left.Alert;
    if (!Quiet && r.NoticeId != 0) {
      Step.Action = TNoticeAction::Replace;
      Step.NoticeId = r.NoticeId;
    }
  }
  if (c.Empty()) {
    Keep(r);
    return Step;
  }
  r.Until = std::max(r.Until, c.Until);
  const TEpisodeLevels Levels = LevelsOf(c);
  if (AnyHigher(Levels, r.Told)) {
    const bool Spaced = r.LastPopup <= 0 || Now >= r.LastPopup + PopupSpacingDays ||
                        Now < r.LastPopup;  // a clock set back allows one
    bool Told = true;
    if (Quiet) {
      Step.Action = TNoticeAction::None;
    } else if (r.NoticeId != 0) {
      Step.Action = TNoticeAction::Replace;
      Step.NoticeId = r.NoticeId;
    } else if (Spaced) {
      Step.Action = TNoticeAction::Popup;
      r.LastPopup = Now;
    } else {
      Told = false;  // waits for the popup's time
    }
    if (Told) {
      r.Told = Highest(r.Told, Levels);
      for (const auto& e : c.Messages) r.Messages[e.Id] = Now;
      if (r.Messages.size() > MessageMemoryCap) KeepRecent(r.Messages);
    }
  }
  Keep(r);
  return Step;
}

}  // namespace Geomag
