// One notification per episode: the storm in the forecast and SWPC's watches, warnings and alerts
// that count at the user's place make one episode, told in one notice that is replaced as the
// episode grows and closed when a cancellation leaves nothing of it. What has been told is kept
// in a small file, so that a restart, a changed threshold or a list that briefly lacks a message
// tells nothing again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/space/SpaceEvents.h"
#include "geomag/space/StormEpisode.h"

namespace Geomag {

// What the episode holds at an instant.
struct TEpisodeContent {
  std::optional<TStormVerdict> Storm;  // the storm in the look ahead, if it counts
  std::vector<TSpaceEvent> Messages;   // the watches, warnings and alerts that count, newest first
  TDateTime Until = 0;                 // the end of the last of them (the storm's last slot, the
                                       // messages' ends); 0 when empty
  bool Empty() const { return !Storm && Messages.empty(); }
};
// The content under Rule of the table and of Events (SpaceEvents at Now).
TEpisodeContent EpisodeContent(const TAlertRule& Rule, const TDayTable& Table,
                               const std::vector<TSpaceEvent>& Events, TDateTime Now);

// The highest level of each kind: the storm's whole Kp (-1 none), the watch's G level, the
// warnings' and the alerts' K-index (0 none).
struct TEpisodeLevels {
  int Storm = -1, Watch = 0, Warning = 0, Alert = 0;
  friend bool operator==(const TEpisodeLevels&, const TEpisodeLevels&) = default;
};
TEpisodeLevels LevelsOf(const TEpisodeContent& Content);
// True when a kind of A stands higher than in B.
bool AnyHigher(const TEpisodeLevels& A, const TEpisodeLevels& B);
// The higher of each kind.
TEpisodeLevels Highest(const TEpisodeLevels& A, const TEpisodeLevels& B);

// The episode's memory.
struct TEpisodeRecord {
  TEpisodeLevels Told;      // the levels told in the episode under way
  TDateTime Until = 0;      // the end of the last thing told or counting; 0 outside an episode
  uint32_t NoticeId = 0;    // the notification service's id for the notice; 0 when none known
  TDateTime LastPopup = 0;  // when a new notice last popped up (0: never)
  // The messages told, with the last instant a list held them: kept while listed and for
  // MessageMemoryDays after, so that a list that briefly lacks one tells it not again, and a
  // cancellation after a restart still finds it.
  std::map<TMessageId, TDateTime> Messages;
  friend bool operator==(const TEpisodeRecord&, const TEpisodeRecord&) = default;
};
// How long a told message is remembered once no list holds it: longer than SWPC's product
// lists a message.
inline constexpr double MessageMemoryDays = 3;
// At most this many told messages are kept (the most recently listed), so that the record stays
// small whatever a list holds; the file is written and read whole within RecordByteCap.
inline constexpr size_t MessageMemoryCap = 256;
inline constexpr size_t RecordByteCap = 64u << 10;
// At most one new notice pops up in this time; replacing a notice's content is no new popup.
inline constexpr double PopupSpacingDays = 10.0 / 1440;

// The record's text, one "Key=value" a line ("Told=WATA30/290 2026-11-04T12:00:00Z" per
// message), and back; lines that do not read are skipped, a record without Until is none.
std::string EpisodeRecordText(const TEpisodeRecord& Record);
TEpisodeRecord ParseEpisodeRecord(const std::string& Text);

// What the notifier is to do now.
enum class TNoticeAction {
  None,
  Popup,    // a new notice (replaces nothing)
  Replace,  // the notice NoticeId with new content
  Close,    // close the notice NoticeId: a cancellation left nothing of the episode
};
struct TNoticeStep {
  TNoticeAction Action = TNoticeAction::None;
  uint32_t NoticeId = 0;
  TEpisodeContent Content;  // what the episode holds now (also for the tray)
};

class TAlertEpisode {
 public:
  // StateFile keeps the record between runs (replaced atomically; a missing, unreadable or
  // oversized file is no episode); "" keeps it in memory only.
  explicit TAlertEpisode(std::string StateFile = {});
  // The step due at Now for the table and Events (SpaceEvents at Now) under Rule. A kind that
  // stands higher than told makes the notice grow: replaced in place within an episode whose
  // notice has an id, else a new popup unless one popped up within PopupSpacingDays (then it
  // waits for a later check). Quiet (the night themes, unless the user wants popups) shows
  // nothing: what grows counts as told, the tray showing it. An episode ends when its Until
  // has passed, or when a cancellation of a told message leaves nothing (Close). The record is
  // updated, and written when it changed.
  TNoticeStep Check(const TAlertRule& Rule, const TDayTable& Table,
                    const std::vector<TSpaceEvent>& Events, TDateTime Now, bool Quiet = false);
  // The service's id for the notice just sent (Popup or Replace); kept for replacing and closing
  // it, also after a restart.
  void NoticeSent(uint32_t Id);
  const TEpisodeRecord& Record() const { return Record_; }

 private:
  void Keep(const TEpisodeRecord& Record);

  std::string StateFile_;
  TEpisodeRecord Record_;
};

}  // namespace Geomag
