#include "geomag/space/MessageAlert.h"

#include <algorithm>
#include <cmath>

#include "geomag/sky/Aurora.h"
#include "geomag/sky/Sun.h"

namespace Geomag {

namespace {

// A notification for an event is worth little after the few days SWPC's product holds.
constexpr int NightsAhead = 5;

// True when [From, To) meets the dark hours of one of the place's coming nights.
bool MeetsDark(const std::vector<TNight>& Nights, TDateTime From, TDateTime To) {
  return std::any_of(Nights.begin(), Nights.end(), [&](const TNight& n) {
    return n.Dark.Any() && n.Dark.From < To && n.Dark.To > From;
  });
}

// True when the rule's kinds take in the event's.
bool KindCounts(const TSpaceEvent& e, const TAlertKinds& Kinds) {
  switch (e.Kind) {
    case TMessageKind::Watch:
      return Kinds.Watches;
    case TMessageKind::Warning:
    case TMessageKind::ExtendedWarning:
      return Kinds.Warnings;
    case TMessageKind::Alert:
    case TMessageKind::ContinuedAlert:
      return Kinds.Alerts;
    default:
      return false;
  }
}

// MessageCounts with the place's coming nights (needed with DarkOnly) given.
bool MessageCounts(const TSpaceEvent& e, const TAlertRule& Rule, TDateTime Now,
                   const std::vector<TNight>& Nights) {
  if (Rule.ThresholdKp <= 0 || !e.InForce() || !KindCounts(e, Rule.Kinds)) return false;
  if (e.Scale == TScale::G) {
    const bool Inside =
        Rule.ForPlace && e.ImpactLatitude &&
        std::fabs(GeomagneticLatitude(Rule.Latitude, Rule.Longitude)) >= *e.ImpactLatitude;
    return std::any_of(e.Days.begin(), e.Days.end(), [&](const TWatchDay& d) {
      if (d.G <= 0 || d.Day + 1 <= Now) return false;
      if (d.G + 4 < Rule.ThresholdKp && !Inside) return false;
      return !Rule.DarkOnly || MeetsDark(Nights, std::max(d.Day, Now), d.Day + 1);
    });
  }
  if (e.Scale != TScale::K || e.Level < Rule.ThresholdKp) return false;
  return !Rule.DarkOnly || MeetsDark(Nights, std::max(e.ValidFrom, Now), e.ValidTo);
}

}  // namespace

bool MessageCounts(const TSpaceEvent& e, const TAlertRule& Rule, TDateTime Now) {
  std::vector<TNight> Nights;
  if (Rule.DarkOnly) Nights = NextNights(Rule.Latitude, Rule.Longitude, Now, NightsAhead);
  return MessageCounts(e, Rule, Now, Nights);
}

std::vector<TSpaceEvent> CountingMessages(const std::vector<TSpaceEvent>& Events,
                                          const TAlertRule& Rule, TDateTime Now) {
  std::vector<TSpaceEvent> Counting;
  // The place's nights are worked out once for all the events; a list can be long.
  std::vector<TNight> Nights;
  if (Rule.DarkOnly) Nights = NextNights(Rule.Latitude, Rule.Longitude, Now, NightsAhead);
  for (const auto& e : Events) {
    if (MessageCounts(e, Rule, Now, Nights)) Counting.push_back(e);
  }
  return Counting;
}

TEventAtPlace EventAtPlace(const TSpaceEvent& Event, int HorizonThirds) {
  TEventAtPlace a;
  auto Reaches = [HorizonThirds](int Kp) { return HorizonThirds >= 0 && 3 * Kp >= HorizonThirds; };
  if (Event.Kind == TMessageKind::Watch) {
    int Highest = 0;
    for (const TWatchDay& d : Event.Days) {
      Highest = std::max(Highest, d.G);
      if (d.G > 0 && Reaches(d.G + 4)) a.Days.push_back(d.Day);
    }
    if (Highest == 0) Highest = Event.Level;
    if (Highest > 0) a.Kp = Highest + 4;
  } else if (Event.Level > 0) {
    a.Kp = Event.Level;
  }
  a.Reaches = a.Kp >= 0 && Reaches(a.Kp);
  return a;
}

}  // namespace Geomag
