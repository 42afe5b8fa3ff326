/*
 * Tests each screen for enough of the frame's title bar on its available area to grab it.
 */
#include "ui/Placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace Main {

bool PlaceIsReachable(const QRect& Frame) {
  const QRect TitleBar(Frame.left(), Frame.top(), Frame.width(), 24);
  for (const QScreen* Screen : QGuiApplication::screens()) {
    const QRect Seen = TitleBar.intersected(Screen->availableGeometry());
    if (Seen.width() >= 40 && Seen.height() >= 8) return true;
  }
  return false;
}

}  // namespace Main
