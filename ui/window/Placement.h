// Where a window may open: a saved place is used only when the window can be reached there.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Main {

// True when a piece of the frame's title bar (its top 24 rows), at least 40 x 8 pixels, lies on
// the available area of a present screen.
bool PlaceIsReachable(const QRect& Frame);
// True when a window of Size fits the available area of the screen at At (the primary screen
// when no screen is there): a saved size larger than that is not used.
bool SizeFitsScreen(const QSize& Size, const QPoint& At);

}  // namespace Main
