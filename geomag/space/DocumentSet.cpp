#include "geomag/space/DocumentSet.h"

#include <sys/stat.h>

#include "support/Debug.h"
#include "support/TextFile.h"

namespace Geomag {

TDocumentSet::TDocumentSet(std::string DataDir) : DataDir_(std::move(DataDir)) {}

std::string TDocumentSet::Path(TDocKind Kind) const {
  return DataDir_ + DocumentFileNames[static_cast<int>(Kind)];
}

TDocumentsRead TDocumentSet::Load() const {
  Debug::DebugWriteln("-- TDocumentSet.Load()");
  TDocumentsRead r;
  for (TDocKind Kind : DocKinds) {
    const int d = static_cast<int>(Kind);
    r.Results[d] = ReadDocumentFile(Kind, Path(Kind), r.Table, r.Issued[d], &r.Why[d]);
    if (r.Result == 0) r.Result = r.Results[d];
    // A document that was read is stored; only a failed read asks whether the file is there.
    struct stat st;
    r.Stored[d] = r.Results[d] == 0 || stat(Path(Kind).c_str(), &st) == 0;
    // What made a stored text not its document, in detail (a file too large keeps its reason).
    std::string Bytes;
    if (r.Results[d] != 0 && r.Stored[d] && r.Why[d].Code == TReasonCode::NotADocument &&
        TextFile::ReadFileBytes(Path(Kind), Bytes, MaxStoredDocumentBytes) ==
            TextFile::TReadResult::Ok) {
      r.Why[d] = CheckDocumentReason(Kind, Bytes);
    }
    // A stored file that cannot even be opened, or whose text checks yet does not read.
    if (r.Results[d] != 0 && r.Stored[d] && r.Why[d].Ok())
      r.Why[d] = TReason(TReasonCode::Other, 0, TNotDocument::Plain, "cannot be read");
    r.AnyStored = r.AnyStored || r.Stored[d];
  }
  Debug::DebugWriteln("== TDocumentSet.Load()");
  return r;
}

TDocumentsRead TDocumentSet::LoadBase(TDateTime Now) const {
  TDocumentsRead r = Load();
  r.Feeds = LoadFeeds(DataDir_, Now);
  r.Aurora = LoadSharedAuroraGrid(AuroraPath());
  r.Messages = std::make_shared<const TMessagesRead>(LoadMessages(MessagesPath()));
  r.NextHour = std::make_shared<const TNextHourRead>(LoadNextHour(DataDir_));
  r.Solar = LoadSolar(DataDir_);
  r.GfzKp = LoadGfz(TGfzIndex::Kp, GfzPath(TGfzIndex::Kp));
  return r;
}

TDocumentsRead WithEstimates(const TDocumentsRead& Base, TDateTime Now) {
  TDocumentsRead r = Base;
  r.HasEstimate = false;
  if (r.Table.UTCDateCount > 0) {
    r.Feeds.ApplyTo(r.Table, Now);
    // After SWPC's estimates, so that a nowcast fills only what SWPC has not told.
    for (const TGfzValue& v : r.GfzKp.Values)
      r.Table.SetGfz(v.Start, v.Thirds, v.Status == TGfzStatus::Definitive, Now);
    // The present slot shows the running estimate unless the history already has it.
    r.HasEstimate =
        r.Feeds.Estimate(Now, r.Estimate) && r.Table.ValueAt(TView::Detailed, Now).Estimated();
  }
  return r;
}

std::string TDocumentSet::FeedPath(TFeedKind Kind) const {
  return DataDir_ + FeedFileNames[static_cast<int>(Kind)];
}

bool TDocumentSet::AnyStored() const {
  for (TDocKind Kind : DocKinds) {
    struct stat st;
    if (stat(Path(Kind).c_str(), &st) == 0) return true;
  }
  return false;
}

}  // namespace Geomag
