// Geomag: the table of UTC days with their Kp values, the readers of the three stored SWPC
// documents, the document set that reads them together, and the retriever that downloads them.
#pragma once

#include <string>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Documents.h"
#include "geomag/net/Retriever.h"
#include "geomag/space/DocumentSet.h"

namespace Geomag {

// Splits a path at its last separator ('\' or '/') and a drive colon before it; always 0.
int SplitPath(const std::string& Path, std::string& Drive, std::string& Dir, std::string& FileName);
// The text stored for a downloaded body: its lines joined with CR LF and a final CR LF, UTF-8.
std::string StoredText(const std::string& Body);

// libcurl's global clean-up, once no download thread runs, when a download opened libcurl
// (the first transfer opens and sets it up: nothing of it is loaded before).
void Shutdown();
// True once a transfer has opened libcurl in this process.
bool CurlLoaded();

}  // namespace Geomag
