// The lifecycle of SWPC's storm watches, K-index warnings and K-index alerts: which of the
// stored messages stand at an instant, and why the others do not. Everything here is a pure
// function of the messages read (geomag/space/SpaceMessages.h) and a UTC instant.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "geomag/space/SpaceMessages.h"
#include "support/DateTime.h"

namespace Geomag {

// Why an event stands or not at the instant asked about.
enum class TEventState {
  InForce,
  NotYetIssued,  // issued after the instant (more than the clock allowance)
  Expired,       // the instant is at or after its end
  Cancelled,     // a cancellation names it, or the warning it extends (By: the cancellation)
  Superseded,    // a watch older than the newest watch (By: the newest watch)
  Extended,      // a warning an extension replaces (By: the newest extension of it)
};

// A message's issue time may lie this far after the instant and still count as issued: the
// user's clock may run a little behind SWPC's.
inline constexpr double IssueClockAllowance = 5.0 / 1440;

// One watch, warning or alert (a cancellation is never an event of its own).
struct TSpaceEvent {
  TMessageId Id;
  // Watch, Warning, ExtendedWarning, Alert or ContinuedAlert.
  TMessageKind Kind = TMessageKind::Unknown;
  std::string Headline;
  TDateTime IssueTime = 0;
  TScale Scale = TScale::None;  // G for watches, K for warnings and alerts
  int Level = 0;                // G 1..5, or the K-index 4..9
  std::vector<TWatchDay> Days;  // watches only
  // Watches: the first listed day's start to the end of the last day with a storm level.
  // Warnings: "Valid From:" (else the issue time) to "Valid To:", or for an extension to its
  // "Now Valid Until:". Alerts: the three-hour UTC slot of the threshold time, else of the
  // issue time.
  TDateTime ValidFrom = 0, ValidTo = 0;
  std::optional<int> ImpactLatitude;
  TEventState State = TEventState::InForce;
  TMessageId By;       // the message that ended it (see TEventState); empty otherwise
  size_t Message = 0;  // its index in the messages given, for the full text

  // Issued, not cancelled, superseded or extended, and the instant before ValidTo.
  bool InForce() const { return State == TEventState::InForce; }
};

// The events of Messages at the instant Now (UTC), newest issue first. Only messages with
// InLifecycle take part; of two with the same code and serial the later issued counts. Only
// messages issued by Now (with the allowance) act: the newest issued watch supersedes all
// earlier watches; a cancellation ("Cancel Serial Number: N", the same code) withdraws serial
// N and the extensions of it; an extension ("Extension to Serial Number: N") replaces N, its
// end becoming the warning's. No messages, no events.
std::vector<TSpaceEvent> SpaceEvents(const std::vector<TSpaceMessage>& Messages, TDateTime Now);

// The G level (1..5) the watch in force among Events predicts for the UTC day that contains
// Day; 0 when no watch is in force, it does not list that day, or it predicts none.
int WatchLevelOn(const std::vector<TSpaceEvent>& Events, TDateTime Day);

// What to tell the user about, given the ids already notified.
struct TNotifyChanges {
  std::vector<TMessageId> NewlyInForce;  // in force and not yet notified, in Events' order
  std::vector<TMessageId> Withdrawn;     // notified, now cancelled
  // Notified with the newly in force added and the withdrawn taken out: the set to keep for
  // the next call, so that each is told once.
  std::set<TMessageId> Notified;
};
TNotifyChanges NotifyChanges(const std::vector<TSpaceEvent>& Events,
                             const std::set<TMessageId>& Notified);

}  // namespace Geomag
