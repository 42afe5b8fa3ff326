// One file a retrieval fetches: where from, how what arrives is checked, and where it is kept.
// Shared by the retriever's sources (Retriever.cpp, CloudRetrieval.cpp); not for other callers.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "geomag/kp/Reason.h"

namespace Geomag {

using TCheck = std::function<TReason(const std::string&)>;

struct TSource {
  bool Ftp;
  std::string Where;  // URL, or the FTP remote path
};

struct TFetchTarget {
  std::vector<TSource> Sources;
  TCheck Check;          // None when the bytes read as what the file should hold
  std::string FileName;  // the stored copy
  size_t StoredCap;      // a stored copy larger than this is not read
  std::string Name;      // for the reason when it cannot be stored
  bool AsLines;          // an HTTP body is stored as CR LF lines (the text documents)
  // Ask for the whole file even when a stored copy is there (it answers another question).
  bool Unconditional = false;
  // When set: the answer's Expires (-1 for none) of a new or unchanged file.
  time_t* Expires = nullptr;
  // HTTP redirects only within the first URL's host (a request that names the user's place).
  bool SameHostOnly = false;
  // When set: the Retry-After (seconds, -1 for none) of a failure's 429 or 503.
  long long* RetryAfter = nullptr;
};

}  // namespace Geomag
