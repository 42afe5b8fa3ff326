// SWPC's watches, warnings and alerts as desktop notifications: their words (the program's own
// and the figures read, never the message's text, which a notification service might take as
// markup).
#pragma once

#include <QString>

#include "geomag/space/SpaceEvents.h"
#include "ui/desktop/StormAlert.h"

namespace Main {

// "G2 watch" with its days ("Thu 31 Dec G1, Fri 1 Jan G2, Sat 2 Jan G1 (UTC days)"); "K5 warning
// (G1)" with its hours in local time (LocalOffset in days); "K5 alert (G1)" with its slot.
TNotification MessageNotification(const Geomag::TSpaceEvent& Event, double LocalOffset);

}  // namespace Main
