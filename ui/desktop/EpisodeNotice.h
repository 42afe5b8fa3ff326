// The episode's one notification in words: its headline is the window's answer for tonight at
// the place (or the storm in words without a place), the present Kp and the watches, warnings
// and alerts that count; its body the storm's slot and each kind's highest message.
#pragma once

#include <QString>

#include "geomag/space/AlertEpisode.h"
#include "ui/desktop/StormAlert.h"
#include "ui/model/Snapshot.h"

namespace Main {

// "Tromsø tonight: likely low in the north (23%) · Kp 6+ now · G2 watch, K6 warning", where
// Answer is the window's answer for tonight at the place (the tonight line's); without one
// (no place) the storm in words: "Geomagnetic storm G2 expected · Kp 6+ now · G2 watch".
// PlaceName names the place in the storm's words (geomag's rule for the place).
TNotification EpisodeNotification(const Geomag::TEpisodeContent& Content, const TSnapshot& Snapshot,
                                  const Geomag::TAlertRule& Rule, const QString& Answer,
                                  const QString& PlaceName);

}  // namespace Main
