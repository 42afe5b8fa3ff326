// One download into memory, by HTTP(S) or anonymous FTP, with its outcome and a short reason.
#pragma once

#include <atomic>
#include <chrono>
#include <ctime>
#include <string>

#include "geomag/Reason.h"
#include "geomag/Retriever.h"

namespace Geomag {

struct TFetch {
  bool Ok = false;         // the body arrived whole (or was unchanged)
  bool Unchanged = false;  // the server had nothing newer than IfModifiedSince
  std::string Body;        // decoded, at most MaxDocumentBytes
  time_t FileTime = -1;    // the server's modification time, -1 when it gave none
  time_t Expires = -1;     // the answer's Expires (also of a 304), -1 when none or unreadable
  // Why it failed: "HTTP 404", "no data for 5 s", ...; "not complete within" the document's
  // TransferTimeLimitMs, or "time limit reached" when what was left of the Deadline ran out.
  std::string Reason;
  TReason Why;             // the same as a code
};

using TDeadline = std::chrono::steady_clock::time_point;

// The limits and the cancel flag of the transfers of one retrieval.
struct TFetchContext {
  const TRetrievalSettings& Settings;
  TDeadline Deadline;
  const std::atomic<bool>& Cancel;
};

// GET of Url, following redirects. With IfModifiedSince > 0 the request is conditional.
TFetch HttpFetch(const TFetchContext& Context, const std::string& Url, time_t IfModifiedSince);
// Anonymous FTP download of RemotePath ("/pub/weekly/27DO.txt") from Settings.FtpHost in ASCII
// mode; with IfModifiedSince > 0 the server's MDTM decides whether the file is transferred.
TFetch FtpFetch(const TFetchContext& Context, const std::string& RemotePath,
                time_t IfModifiedSince);

}  // namespace Geomag
