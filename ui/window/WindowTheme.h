// The whole program's colours for the dark themes: "night" (dark, every text at least 4.5 : 1
// against its background) and "red" (black and reds only, for eyes kept dark-adapted).
#pragma once

#include <QPalette>
#include <QString>

namespace Main {

// The palette for a theme: night's or red's; System for every other theme.
QPalette WindowPalette(const QString& Theme, const QPalette& System);

}  // namespace Main
