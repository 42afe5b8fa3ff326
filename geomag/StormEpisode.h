// When a storm is worth a notification: the look-ahead slots from the day table, the rule that
// picks the slots that count (all, or only those in the dark hours at the user's place), and the
// episode that notifies once per storm and once more only for a higher level. The episode is
// kept in a small file, so that a restart during the same storm notifies nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geomag/DayTable.h"
#include "geomag/Kp.h"
#include "geomag/Sun.h"

namespace Geomag {

// One three-hour slot of the look ahead with its value.
struct TAlertSlot {
  TSlot Slot;
  TKp Kp;
  bool Present = false;  // the slot that contains the present moment
};
// The slot that contains Now and every slot that starts within AheadHours after it, with a
// value, in time order.
std::vector<TAlertSlot> AlertSlots(const TDayTable& Table, TDateTime Now, int AheadHours);
// The highest value among the slots (by thirds; the first of equal ones); none when empty.
TKp HighestOf(const std::vector<TAlertSlot>& Slots);

// Which slots count and from what level.
struct TAlertRule {
  int ThresholdKp = 5;     // whole Kp; 0 means never
  int AheadHours = 24;     // the look ahead after the present slot
  bool ForPlace = false;   // the threshold is the Kp at which aurora can be over the place
  bool DarkOnly = false;   // only the slots in the place's dark hours count
  double Latitude = 0, Longitude = 0;  // the place, for DarkOnly

  // The rule from the settings: AlertKp (-1: the place decides, or 5 without a place; 0 never),
  // the place's needed Kp in thirds (-1: no place or beyond Kp 9), AheadHours (clamped to
  // 0..720) and DarkOnly, which applies only while the place decides.
  static TAlertRule From(int AlertKp, int PlaceThirds, int AheadHours, bool DarkOnly,
                         double Latitude, double Longitude);
};

// A notification that is due: the level reached and its first slot at that level.
struct TStormVerdict {
  int Level = 0;   // whole Kp
  TAlertSlot Peak;
  // With DarkOnly: the dark hours of the night in which the first slot at the threshold lies.
  std::optional<TDarkness> Dark;
};

// The episode's memory: the level notified in the episode under way (-1 outside one), and the
// end of the last slot known to reach the threshold.
struct TEpisodeRecord {
  int Level = -1;
  TDateTime Until = 0;
  friend bool operator==(const TEpisodeRecord&, const TEpisodeRecord&) = default;
};
// The record's text: "Level=6\nUntil=2026-11-04T18:00:00Z\n", and back; a text that does not
// read gives no episode.
std::string EpisodeText(const TEpisodeRecord& Record);
TEpisodeRecord ParseEpisode(const std::string& Text);

// An episode starts when a counted slot reaches the threshold and ends when none does (or when
// the slots known to reach it have all passed, as after a restart much later); within an
// episode only a higher level notifies again.
class TStormEpisode {
 public:
  // StateFile keeps the record between runs (replaced atomically; a missing or unreadable file
  // is no episode); "" keeps it in memory only.
  explicit TStormEpisode(std::string StateFile = {});
  // The notification due for the table at the instant Now, if any; the record is updated (and
  // written when it changed).
  std::optional<TStormVerdict> Check(const TAlertRule& Rule, const TDayTable& Table,
                                     TDateTime Now);
  const TEpisodeRecord& Record() const { return Record_; }

 private:
  void Keep(const TEpisodeRecord& Record);

  std::string StateFile_;
  TEpisodeRecord Record_;
};

}  // namespace Geomag
