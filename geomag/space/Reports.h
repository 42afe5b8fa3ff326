// What a download did with each document and product: the reports the retriever gives and the
// window, the command line and the data panel read. Apart from the retriever, so that a reader of
// reports needs no network code.
#pragma once

#include <string>
#include <vector>

#include "geomag/kp/Gfz.h"
#include "geomag/kp/Reason.h"
#include "geomag/space/NowFeed.h"
#include "support/DateTime.h"

namespace Geomag {

// What a Fetch did with each document.
enum class TDocOutcome { NotTried, New, Unchanged, Failed };
// Why one source failed: FTP or HTTP, and the reason.
struct TSourceReason {
  bool Ftp = false;
  TReason Reason;
};
struct TDocReport {
  TDocOutcome Outcome = TDocOutcome::NotTried;
  std::string Reason;  // "" for New and Unchanged, else short: "HTTP 403", "file not found"
  std::vector<TSourceReason> Why;  // the same as codes, one per source tried, in order
  TDateTime AttemptTime = 0;       // UTC instant of the last attempt
};
struct TRetrievalReport {
  // 0 when all three are new or unchanged, 9999 when one is still missing after the third
  // attempt, 9998 when storing one failed.
  int Result = 9999;
  TDocReport Doc[3];  // history, forecast, outlook
  // GFZ's Kp and Hp30, by TGfzIndex: asked for with the documents, each on its own; a failure
  // costs only itself and leaves Result alone.
  TDocReport Gfz[GfzIndexCount];
};
// What a FetchNow did with each real-time product, in the order of FeedKinds, with the aurora
// grid, SWPC's messages, the X-ray flux and NOAA's scales. A product that failed changes nothing
// but itself.
struct TNowReport {
  TDocReport Feed[FeedCount];
  TDocReport Aurora;
  TDocReport Messages;
  // The next hour's: the propagated solar wind and the hemispheric power.
  TDocReport PropagatedWind;
  TDocReport HemiPower;
  TDocReport Xray;    // the X-ray flux
  TDocReport Scales;  // NOAA's R, S and G scales

  // True when at least one product arrived new.
  bool AnyNew() const {
    bool New = Aurora.Outcome == TDocOutcome::New || Messages.Outcome == TDocOutcome::New ||
               PropagatedWind.Outcome == TDocOutcome::New || HemiPower.Outcome == TDocOutcome::New ||
               Xray.Outcome == TDocOutcome::New || Scales.Outcome == TDocOutcome::New;
    for (const auto& f : Feed) New = New || f.Outcome == TDocOutcome::New;
    return New;
  }
};
// "new", "unchanged", "failed" or "not tried".
inline const char* OutcomeText(TDocOutcome Outcome) {
  switch (Outcome) {
    case TDocOutcome::New:
      return "new";
    case TDocOutcome::Unchanged:
      return "unchanged";
    case TDocOutcome::Failed:
      return "failed";
    case TDocOutcome::NotTried:
      break;
  }
  return "not tried";
}

}  // namespace Geomag
