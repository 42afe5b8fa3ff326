// SWPC's watches, warnings and alerts in the command line's JSON.
#pragma once

#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// The snapshot's events as an array, newest issue first: each one's "serial", "code", "kind"
// ("watch", "warning", "extended_warning", "alert", "continued_alert"), "issued", "level"
// ("G2", "K5"), "days" ([{"date", "level"}], a day without a storm level has level null;
// empty but for watches), "valid_from", "valid_to", "impact_latitude", "in_force" and "state"
// ("in_force", "expired", "not_yet_issued", "cancelled", "superseded", "extended") with "by"
// (the "CODE/SERIAL" that ended it). Times "YYYY-MM-DDTHH:MM:SSZ", dates "YYYY-MM-DD", null
// where absent. No messages: an empty array.
TJson MessagesJson(const Main::TSnapshot& Snapshot);
// Adds "messages" to Root and "watch" to its "present" object when it has one: the level of
// the watch in force for the snapshot's UTC day ("G2"), or null.
void AddMessagesJson(TJson& Root, const Main::TSnapshot& Snapshot);

}  // namespace AppMain
