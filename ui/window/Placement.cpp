#include "ui/window/Placement.h"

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

bool SizeFitsScreen(const QSize& Size, const QPoint& At) {
  const QScreen* Screen = QGuiApplication::screenAt(At);
  if (Screen == nullptr) Screen = QGuiApplication::primaryScreen();
  if (Screen == nullptr) return false;
  const QSize Room = Screen->availableGeometry().size();
  return Size.width() <= Room.width() && Size.height() <= Room.height();
}

}  // namespace Main
