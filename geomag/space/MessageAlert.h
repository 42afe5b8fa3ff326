// When SWPC's watches, warnings and alerts are worth a notification at the user's place. The
// rule is the storm alert's (geomag/space/StormEpisode.h): its threshold, the kinds that notify,
// and with the place deciding, its dark hours. What has been told is the episode's
// (geomag/space/AlertEpisode.h).
#pragma once

#include <vector>

#include "geomag/space/SpaceEvents.h"
#include "geomag/space/StormEpisode.h"

namespace Geomag {

// True when Event, in force at Now (UTC), is worth a notification under Rule. A watch counts
// when a day it names, not yet over, predicts a storm level whose Kp (G1 is Kp 5) reaches the
// threshold, or, with the place deciding, when its impact latitude reaches the place's
// geomagnetic latitude on a day with a storm level; a warning or alert when its K-index reaches
// the threshold. With DarkOnly only a watch's day or a warning's or alert's hours that meet
// the place's dark hours count. Never with a threshold of 0, for an event not in force, or for
// a kind the rule leaves out.
bool MessageCounts(const TSpaceEvent& Event, const TAlertRule& Rule, TDateTime Now);

// The events among Events (SpaceEvents at Now) that count under Rule, in Events' order.
std::vector<TSpaceEvent> CountingMessages(const std::vector<TSpaceEvent>& Events,
                                          const TAlertRule& Rule, TDateTime Now);

// What an event means at a place whose horizon needs HorizonThirds (HorizonKpThirds; -1: beyond
// Kp 9): the Kp its level stands for (a watch's G level g is Kp g + 4, a warning's or alert's
// K-index is itself; -1 without a level) and whether that Kp brings aurora low on the place's
// horizon. For a watch, Days holds the UTC days it lists whose level does.
struct TEventAtPlace {
  int Kp = -1;
  bool Reaches = false;
  std::vector<TDateTime> Days;
};
TEventAtPlace EventAtPlace(const TSpaceEvent& Event, int HorizonThirds);

}  // namespace Geomag
