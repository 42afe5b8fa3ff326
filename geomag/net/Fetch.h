// One download into memory, by HTTP(S) or anonymous FTP, with its outcome and a short reason.
#pragma once

#include <atomic>
#include <chrono>
#include <ctime>
#include <string>

#include "geomag/kp/Reason.h"
#include "geomag/net/Retriever.h"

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
  TReason Why;  // the same as a code
  // An error answer's Retry-After in seconds from now (a date made so), -1 when it gave none.
  long long RetryAfterSeconds = -1;
};

using TDeadline = std::chrono::steady_clock::time_point;

// The limits and the cancel flag of the transfers of one retrieval.
struct TFetchContext {
  const TRetrievalSettings& Settings;
  TDeadline Deadline;
  const std::atomic<bool>& Cancel;
};

// Which redirects a GET follows: any host (a mirror), or only the host, port and scheme of the
// first URL (the scheme may go from http to https there). Never from https to http.
enum class TRedirects { AnyHost, SameHost };
// True when a GET of From may follow a redirect to To (an absolute URL) under Policy.
bool RedirectAllowed(const std::string& From, const std::string& To, TRedirects Policy);

// GET of Url, following redirects as Policy allows (RedirectRefused for one it does not). With
// IfModifiedSince > 0 the request is conditional.
TFetch HttpFetch(const TFetchContext& Context, const std::string& Url, time_t IfModifiedSince,
                 TRedirects Policy = TRedirects::AnyHost);
// Anonymous FTP download of RemotePath ("/pub/weekly/27DO.txt") from Settings.FtpHost in ASCII
// mode; with IfModifiedSince > 0 the server's MDTM decides whether the file is transferred.
TFetch FtpFetch(const TFetchContext& Context, const std::string& RemotePath,
                time_t IfModifiedSince);

}  // namespace Geomag
