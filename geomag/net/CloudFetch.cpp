// TRetriever::FetchClouds: the cloud forecast's download for a place.
#include <chrono>

#include "geomag/net/Fetch.h"
#include "geomag/net/FetchTarget.h"
#include "geomag/net/Retriever.h"
#include "geomag/sky/CloudRetrieval.h"
#include "support/Debug.h"

namespace Geomag {

// Returns a report holding only the attempt time when clouds are off, the place is invalid, the
// stored copy is still fresh for this place, or a server's retry time has not yet passed;
// otherwise it downloads and records a new stamp.
TDocReport TRetriever::FetchClouds(double Latitude, double Longitude,
                                   const std::atomic<bool>& Cancel) const {
  TDocReport Report;
  try {
    TRetrievalSettings Net = Settings();
    Report.AttemptTime = Clock_.UTCNow();
    if (!Net.Clouds || !CloudsPlaceValid(Latitude, Longitude)) return Report;
    const std::string StampPath = Documents_.DataDir() + CloudsStampName;
    const TCloudsStamp Old = ReadCloudsStamp(StampPath);
    const bool Same = SameCloudsPlace(Old, Latitude, Longitude);
    const TDateTime Now = Clock_.UTCNow();
    // A stamp for another place never counts as fresh, but a NotBefore from any stamp that was
    // read still holds every request back until it passes.
    if ((Same && Now < Old.Expires) || (Old.Read && Now < Old.NotBefore)) return Report;
    Net.MaxDocumentBytes = CloudsByteCap;
    Net.UserAgent = CloudsUserAgent();
    time_t Expires = -1;
    long long RetryAfter = -1;
    TFetchTarget t;
    t.Sources.push_back(
        {false, Net.WeatherBase() + CloudsUrlPath + CloudsQuery(Latitude, Longitude)});
    // An answer for another place would decide the verdict here.
    t.Check = [Latitude, Longitude](const std::string& Bytes) {
      return CheckCloudsAt(Bytes, Latitude, Longitude);
    };
    t.FileName = Documents_.DataDir() + CloudsFileName;
    t.StoredCap = StoredCloudsCap;
    t.Name = CloudsFileName;
    t.AsLines = false;
    // A new place asks without a condition, so the old place's stored copy cannot come back as
    // unchanged.
    t.Unconditional = !Same;
    t.Expires = &Expires;
    // The request names the user's place: it goes to the configured host alone.
    t.SameHostOnly = true;
    t.RetryAfter = &RetryAfter;
    const TDeadline Deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(Net.RetrievalTimeLimitMs);
    bool StoreFailed = false;
    // FetchFile fills Expires and RetryAfter through the target's pointers; each stays -1 unless
    // it sets them.
    Report = FetchFile(Net, t, Deadline, Cancel, StoreFailed);
    // Only a new or unchanged copy renews the expiry and the place; a stamp that cannot be written
    // turns the success into a CannotStore failure naming the stamp file.
    if (Report.Outcome == TDocOutcome::New || Report.Outcome == TDocOutcome::Unchanged) {
      TCloudsStamp Stamp;
      Stamp.Expires = CloudsExpiry(Expires, Clock_.UTCNow());
      Stamp.Latitude = CoordinateText(Latitude);
      Stamp.Longitude = CoordinateText(Longitude);
      if (!WriteCloudsStamp(StampPath, Stamp)) {
        Report.Outcome = TDocOutcome::Failed;
        Report.Why = {{false, {TReasonCode::CannotStore, 0, TNotDocument::Plain, CloudsStampName}}};
        Report.Reason = ReasonText(Report.Why.front().Reason);
      }
    } else if (RetryAfter >= 0) {
      // The stored copy and its place stay as they are; no request goes out before then.
      TCloudsStamp Stamp = Old.Read ? Old : TCloudsStamp{};
      // Only NotBefore changes; the report keeps the download's outcome whether or not this write
      // succeeds.
      Stamp.NotBefore = CloudsNotBefore(RetryAfter, Clock_.UTCNow());
      WriteCloudsStamp(StampPath, Stamp);
    }
    Debug::DebugWriteln(std::string("FetchClouds: ") + OutcomeText(Report.Outcome) +
                        (Report.Reason.empty() ? "" : ", " + Report.Reason));
  } catch (...) {
    // Any exception, from reading the settings to writing the stamp, is reported as out of memory.
    Report.Outcome = TDocOutcome::Failed;
    Report.Why = {{false, {TReasonCode::OutOfMemory}}};
    Report.Reason = ReasonText(Report.Why.front().Reason);
  }
  return Report;
}

}  // namespace Geomag
