// Where a window may open: a saved place is used only when the window can be reached there.
#pragma once

#include <QRect>

namespace Main {

// True when a piece of the frame's title bar (its top 24 rows), at least 40 x 8 pixels, lies on
// the available area of a present screen.
bool PlaceIsReachable(const QRect& Frame);

}  // namespace Main
