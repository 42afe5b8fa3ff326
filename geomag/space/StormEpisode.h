// When a storm is worth a notification: the look-ahead slots from the day table, the rule that
// picks the slots that count (all, or only those in the dark hours at the user's place) and the
// kinds that notify, and the storm those slots make. The episode that tells it, with SWPC's
// messages, once is geomag/space/AlertEpisode.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Kp.h"
#include "geomag/sky/Sun.h"
#include "support/AppIni.h"
#include "support/Settings.h"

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
// The coming peak: the highest value among the slots after the present one that start within
// AheadHours after Now (by thirds; the first of equal ones); none without a value there.
std::optional<TAlertSlot> ComingPeak(const TDayTable& Table, TDateTime Now, int AheadHours);

// The kinds that take part in a notification (section "Alert": Storm, Watches, Warnings, Alerts).
struct TAlertKinds {
  bool Storm = true;     // the Kp forecast and the present Kp
  bool Watches = true;   // SWPC's geomagnetic storm watches
  bool Warnings = true;  // SWPC's K-index warnings (and their extensions)
  bool Alerts = true;    // SWPC's K-index alerts
};

// Which slots and messages count and from what level.
struct TAlertRule {
  int ThresholdKp = 5;    // whole Kp; 0 means never
  int AheadHours = 24;    // the look ahead after the present slot
  bool ForPlace = false;  // the threshold is the Kp at which aurora can be over the place
  bool DarkOnly = false;  // only the slots in the place's dark hours count
  double Latitude = 0, Longitude = 0;  // the place, for DarkOnly
  TAlertKinds Kinds;

  // The rule from the settings: AlertKp (-1: the place decides, or 5 without a place; 0 never),
  // the place's needed Kp in thirds (-1: no place or beyond Kp 9), AheadHours (clamped to
  // 0..720) and DarkOnly, which applies only while the place decides.
  static TAlertRule From(int AlertKp, int PlaceThirds, int AheadHours, bool DarkOnly,
                         double Latitude, double Longitude);
  // The rule section "Alert" of the settings makes at Place (not Set: no place): From with the
  // place's overhead need, and the kinds that notify.
  static TAlertRule FromSettings(const AppIni::TSettings& Settings, const AppIni::TPlace& Place);
};

// The storm part of an episode at an instant: the highest whole Kp that reaches the threshold
// among the counted slots, its first slot at that level, and how long the storm is known to last.
struct TStormVerdict {
  int Level = 0;  // whole Kp
  TAlertSlot Peak;
  // With DarkOnly: the dark hours of the night in which the first slot at the threshold lies.
  std::optional<TDarkness> Dark;
  TDateTime Until = 0;  // the end of the last counted slot at the threshold
};
// The storm under Rule in the table at the instant Now; none below the threshold, with a
// threshold of 0, or with the storm's kind turned off.
std::optional<TStormVerdict> StormVerdictOf(const TAlertRule& Rule, const TDayTable& Table,
                                            TDateTime Now);

}  // namespace Geomag
