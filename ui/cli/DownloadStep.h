// --download before printing: the documents and the real-time products, fetched once. Kept
// apart from the printing so that the command-line front, which hands --download to the window
// program, does not load the network libraries.
#pragma once

#include "geomag/DocumentSet.h"
#include "support/Clock.h"
#include "support/Settings.h"

namespace AppMain {

// Downloads the three documents, then (unless NowMinutes is 0) the real-time products, telling
// each failure on stderr. Returns 0 when every document arrived or was unchanged, 1 when one
// failed; the products' failures never change it.
int DownloadFirst(AppIni::TSettings& Settings, const Geomag::TDocumentSet& Documents,
                  const TClock& Clock);

}  // namespace AppMain
