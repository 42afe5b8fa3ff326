// The cloud forecast's line in the data panel's list: what is stored for the place and how its
// last download went, like the real-time products' lines.
#pragma once

#include <QString>

#include "ui/model/Snapshot.h"

namespace Main {

// "Cloud forecast (MET Norway): until 19 Dec 18:00", "…: none", "…: unreadable (reason)", with
// "; last download failed: reason" after a failed download; "" when the clouds are not asked
// for (no place, or nothing stored and no download yet).
QString CloudsStatusLine(const TSnapshot& s);

}  // namespace Main
