// The radio amateur's notification in words: an X-ray flare of M5 or above, a radiation storm.
#pragma once

#include "geomag/space/SolarAlert.h"
#include "ui/desktop/StormAlert.h"

namespace Main {

// "X-ray flare M7.2 · R2 radio blackout on the day side" with its peak's local time
// (LocalOffset in days), and "S1 solar radiation storm" with NOAA's levels now; both in one
// notice when both are news.
TNotification SolarNotification(const Geomag::TSolarNews& News, const Geomag::TRadioNow& Radio,
                                double LocalOffset);

}  // namespace Main
