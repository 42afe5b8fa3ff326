// The command line, for scripts and desktop panels: --help, --version, --print, --json,
// --waybar, --i3blocks, --format, --follow and --download. Printing works without a display.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/cli/JsonWriter.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

struct TCommandLine {
  bool Help = false, Version = false, Print = false, Json = false, Download = false;
  bool Waybar = false, I3blocks = false, Follow = false;
  bool HasFormat = false;
  QString Format;    // --format's template, checked
  QString Error;     // a bad command line: what is wrong
  QString HelpText;  // the options, as --help prints them
  // True when the program prints (and, but for --follow, ends) without a window.
  bool PrintsOnly() const {
    return Help || Version || Print || Json || Waybar || I3blocks || HasFormat || !Error.isEmpty();
  }
};
// Reads the arguments (the program's name first).
TCommandLine ParseCommandLine(const QStringList& Args);

// True when a window can be shown: each platform QT_QPA_PLATFORM names (a list, tried in turn)
// or, without it, the desktop's own is checked for its display: xcb needs DISPLAY, wayland
// WAYLAND_DISPLAY, the desktop's own either; any other platform (offscreen, vnc, eglfs, ...)
// needs none.
bool WindowPossible();
// Tells on stderr, in one line, that there is no display for the window and which options work
// without one; returns the exit code for it, 2.
int TellNoDisplay();

// "2026-11-04T12:00:00Z".
QString IsoUtc(TDateTime UTC);

// The snapshot as one JSON object: version, now, documents, feeds, solar wind, present, days,
// place and tonight (its nights begin on the place's own dates, by its solar time); after a
// download, "download": every source it asked (file, outcome, reason), in the order asked.
QJsonObject StatusJson(const Main::TSnapshot& Snapshot);
// The same, built for writing: StatusJsonValue(s).ToJson(Indented) gives the bytes of
// QJsonDocument(StatusJson(s)).toJson(...).
TJson StatusJsonValue(const Main::TSnapshot& Snapshot);
// The present Kp in words and the coming 24 hours, a line each; a stored forecast that no
// longer reaches into the coming hours is named by its age.
QString StatusText(const Main::TSnapshot& Snapshot);

// What the download that --download asks for before printing did (see DownloadStep.h): its exit
// code (0 or 1) and the report of every source it asked.
struct TDownloadReports {
  int Code = 0;
  Geomag::TRetrievalReport Documents;
  bool HaveNow = false;  // the real-time products, the grid and the messages were asked for
  Geomag::TNowReport Now;
  bool HaveClouds = false;  // the cloud forecast was due and asked for
  Geomag::TDocReport Clouds;
};
using TDownloadStep =
    std::function<TDownloadReports(AppIni::TSettings&, const Geomag::TDocumentSet&, const TClock&)>;

// Runs a command line that prints (--help, --version, --print, --json, --waybar, --i3blocks,
// --format, each once or with --follow; with Download first when --download asks for it) and
// returns the exit code: 0 when every document was read (and, with --download, arrived or was
// unchanged), 1 when a document failed or the output could not be written (told on stderr),
// 2 for a bad command line or for --download without a Download step, 33 for --i3blocks while
// the present value reaches the alert's threshold. --follow returns as RunFollow does.
int RunPrinting(const TCommandLine& Line, AppIni::TSettings& Settings,
                const Geomag::TDocumentSet& Documents, const TClock& Clock,
                const TDownloadStep& Download);

}  // namespace AppMain
