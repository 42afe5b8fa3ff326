// --download before printing: the documents and the real-time products, fetched once. Kept
// apart from the printing so that the command-line front, which hands --download to the window
// program, does not load the network libraries.
#pragma once

#include "geomag/space/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"
#include "ui/cli/CommandLine.h"

namespace AppMain {

// Downloads the three documents, then (unless NowMinutes is 0) the real-time products, the
// aurora grid and the messages, then the cloud forecast when it is due (CloudsDue, as the
// window asks), telling each failure on stderr. Code is 0 when every document arrived or was
// unchanged, 1 when one failed; the other sources' failures never change it.
TDownloadReports DownloadFirst(AppIni::TSettings& Settings, const Geomag::TDocumentSet& Documents,
                               const TClock& Clock);

}  // namespace AppMain
