// SWPC's watches, warnings and alerts in the user's words: "G2 watch", "K5 warning", an
// event's kind, level and state. Only the program's own words and the messages' read figures
// appear here; a message's text is never part of them.
#pragma once

#include <QString>
#include <vector>

#include "geomag/space/SpaceEvents.h"
#include "support/AppIni.h"
#include "support/DateTime.h"

namespace Main {

// "G2 watch" for a storm level 1..5; "" for anything else.
QString WatchWords(int G);
// "K5 warning", "K6 alert" for a K-index 0..9; "" for anything else.
QString WarningWords(int K);
QString AlertWords(int K);
// "Watch", "Warning", "Extended warning", "Alert", "Continued alert"; "Message" for any other
// kind.
QString EventKindWords(Geomag::TMessageKind Kind);
// The level on its scale: "G2" for a watch, "K5 (G1)" or "K4" for a warning or an alert; ""
// without a level.
QString EventLevelText(const Geomag::TSpaceEvent& Event);
// "in force", "expired", "not yet issued", "cancelled by WATA30/291", "superseded by
// WATA30/290", "extended by WARK05/2211".
QString EventStateWords(const Geomag::TSpaceEvent& Event);
// What the events in force say of the UTC span From..To (a bar's slot or day): the watch for
// the day that contains From ("G2 watch") and the K-index warnings in force that overlap the
// span ("K5 warning"), joined by ", "; "" when none applies.
QString EventsNote(const std::vector<Geomag::TSpaceEvent>& Events, TDateTime From, TDateTime To);

// The watch for the tray: "G2 watch" when the watch in force names the UTC day of Now, else
// "G1 watch from Thu 31 Dec" for its first coming day with a storm level (a UTC day); "" when
// no watch is in force or it names no coming storm.
QString WatchAheadText(const std::vector<Geomag::TSpaceEvent>& Events, TDateTime Now);

// What an event means at the user's place (Place not Set: ""): "At Tromsø: G2 means Kp 6,
// aurora possible low in the north on your nights Fri, Sat" (a watch's UTC days whose level
// reaches the place), "At Edinburgh: K5 means Kp 5, below the Kp 5+ needed low in the north".
QString EventAtPlaceWords(const Geomag::TSpaceEvent& Event, const AppIni::TPlace& Place);

}  // namespace Main
