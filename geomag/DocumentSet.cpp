/*
 * Locates the stored documents under one data folder and reads them all into one shared day table.
 * Load runs every reader in DocKinds order, keeps each result and the first nonzero one, and
 * reports whether any document file exists.
 */
#include "geomag/DocumentSet.h"

#include <sys/stat.h>

#include "support/Debug.h"

namespace Geomag {

TDocumentSet::TDocumentSet(std::string DataDir) : DataDir_(std::move(DataDir)) {}

std::string TDocumentSet::Path(TDocKind Kind) const {
  // The folder and the file name are joined with no separator, so DataDir_ must already end in
  // one, as the "/" from MakeBenchDataFolder does.
  return DataDir_ + DocumentFileNames[static_cast<int>(Kind)];
}

TDocumentsRead TDocumentSet::Load() const {
  Debug::DebugWriteln("-- TDocumentSet.Load()");
  TDocumentsRead r;
  for (TDocKind Kind : DocKinds) {
    const int d = static_cast<int>(Kind);
    r.Results[d] = ReadDocumentFile(Kind, Path(Kind), r.Table, r.Issued[d]);
    // Only the first nonzero result is kept, but later readers still run and merge into the same
    // table.
    if (r.Result == 0) r.Result = r.Results[d];
  }
  r.AnyStored = AnyStored();
  Debug::DebugWriteln("== TDocumentSet.Load()");
  return r;
}

bool TDocumentSet::AnyStored() const {
  for (TDocKind Kind : DocKinds) {
    struct stat st;
    // A successful stat of any one document path is enough.
    if (stat(Path(Kind).c_str(), &st) == 0) return true;
  }
  return false;
}

}  // namespace Geomag
