// When SWPC's watches, warnings and alerts are worth a notification at the user's place, and the
// memory of those notified: each message once, remembered across restarts in a small file, and
// withdrawn when SWPC cancels it. The rule is the storm alert's (geomag/StormEpisode.h): its
// threshold, and with the place deciding, its dark hours.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "geomag/SpaceEvents.h"
#include "geomag/StormEpisode.h"

namespace Geomag {

// True when Event, in force at Now (UTC), is worth a notification under Rule. A watch counts
// when a day it names, not yet over, predicts a storm level whose Kp (G1 is Kp 5) reaches the
// threshold, or, with the place deciding, when its impact latitude reaches the place's
// geomagnetic latitude on a day with a storm level; a warning or alert when its K-index reaches
// the threshold. With DarkOnly only a watch's day or a warning's or alert's hours that meet
// the place's dark hours count. Never with a threshold of 0, nor for an event not in force.
bool MessageCounts(const TSpaceEvent& Event, const TAlertRule& Rule, TDateTime Now);

// What to tell the notifier now.
struct TMessageNotices {
  std::vector<TSpaceEvent> Notify;   // newly in force and counting, newest issue first
  std::vector<TMessageId> Withdraw;  // notified before and now cancelled
};

// The ids kept in the file, one "CODE/SERIAL" a line, and back; lines that do not read are
// skipped.
std::string NotifiedText(const std::set<TMessageId>& Ids);
std::set<TMessageId> ParseNotified(const std::string& Text);

class TMessageAlert {
 public:
  // StateFile keeps the ids notified between runs (replaced atomically; a missing, unreadable
  // or oversized file is none notified); "" keeps them in memory only.
  explicit TMessageAlert(std::string StateFile = {});
  // The notifications due for Events (SpaceEvents at Now) under Rule; the ids are remembered
  // (and written when they changed). Ids no longer among a non-empty Events are forgotten.
  TMessageNotices Check(const std::vector<TSpaceEvent>& Events, const TAlertRule& Rule,
                        TDateTime Now);
  const std::set<TMessageId>& Notified() const { return Notified_; }

 private:
  std::string StateFile_;
  std::set<TMessageId> Notified_;
};

}  // namespace Geomag
