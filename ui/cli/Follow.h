// --follow: a panel's line again each time it would change, from the stored data alone, for
// panels that keep the command running and read its lines (waybar, polybar's tail mode).
#pragma once

#include <QString>
#include <functional>

#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

// The text printed for a snapshot under the settings it was made with, with its line end.
using TRender = std::function<QString(const Main::TSnapshot&, const AppIni::TSettings&)>;

// Prints Render's text for the stored data now, then again whenever it differs from the last
// text printed: after a stored document, product, aurora grid, message list or cloud forecast
// or the settings file changed (a stat of each every PollMs milliseconds; a changed settings
// file is read anew, so a place or threshold set in the window shows at once) or the minute
// turned. Never downloads. Needs a QCoreApplication; runs its event loop. Ends when the reader
// is gone (EPIPE, or the pipe's far end closed) or on SIGTERM, SIGINT or SIGHUP, and returns 0;
// returns 1 when the output failed otherwise (told on stderr).
int RunFollow(const TRender& Render, AppIni::TSettings& Settings,
              const Geomag::TDocumentSet& Documents, const TClock& Clock, int PollMs = 1000);

}  // namespace AppMain
