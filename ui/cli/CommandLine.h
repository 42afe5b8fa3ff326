// The command line, for scripts and desktop panels: --help, --version, --print, --json and
// --download. Printing works without a display.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "geomag/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/model/Snapshot.h"

namespace AppMain {

struct TCommandLine {
  bool Help = false, Version = false, Print = false, Json = false, Download = false;
  QString Error;     // a bad command line: what is wrong
  QString HelpText;  // the options, as --help prints them
  // True when the program prints and ends without a window.
  bool PrintsOnly() const { return Help || Version || Print || Json || !Error.isEmpty(); }
};
// Reads the arguments (the program's name first).
TCommandLine ParseCommandLine(const QStringList& Args);

// "2026-11-04T12:00:00Z".
QString IsoUtc(TDateTime UTC);

// The snapshot as one JSON object: version, now, documents, feeds, solar wind, present, days,
// place and tonight (its nights begin on the place's own dates, by its solar time).
QJsonObject StatusJson(const Main::TSnapshot& Snapshot);
// The present Kp in words and the coming 24 hours, a line each; a stored forecast that no
// longer reaches into the coming hours is named by its age.
QString StatusText(const Main::TSnapshot& Snapshot);

// Runs a command line that prints (--help, --version, --print, --json, with --download first
// when asked) and returns the exit code: 0 when every document was read (and, with
// --download, arrived or was unchanged), 1 when a document failed or the output could not be
// written (told on stderr), 2 for a bad command line.
int RunPrinting(const TCommandLine& Line, AppIni::TSettings& Settings,
                const Geomag::TDocumentSet& Documents, const TClock& Clock);

}  // namespace AppMain
