// The three stored documents in the data folder, read together into one day table.
#pragma once

#include <memory>
#include <string>

#include "geomag/kp/DayTable.h"
#include "geomag/kp/Documents.h"
#include "geomag/kp/Gfz.h"
#include "geomag/sky/AuroraGrid.h"
#include "geomag/space/NextHour.h"
#include "geomag/space/NowFeed.h"
#include "geomag/space/SolarRead.h"
#include "geomag/space/SpaceMessages.h"

namespace Geomag {

// What one reading of the stored documents gives.
struct TDocumentsRead {
  TDayTable Table;
  int Results[3] = {0, 0, 0};              // each reader's 0 or 9999: history, forecast, outlook
  TDateTime Issued[3] = {0, 0, 0};         // their issue times (UTC), 0 when missing or unreadable
  int Result = 0;                          // 0, or the first failing reader's 9999
  bool AnyStored = false;                  // at least one of the three files exists
  bool Stored[3] = {false, false, false};  // each file exists
  // Why a stored document could not be read (NotADocument with what was wrong, or Other when
  // its text checks but the reader still failed); None when read or not stored.
  TReason Why[3];
  // The real-time products, when read with them (LoadBase); their estimates are in Table once
  // put in (WithEstimates).
  TNowRead Feeds;
  // The stored aurora grid and SWPC's messages, when read with the products (LoadBase); null
  // otherwise. Shared, so that a copy of the reading for each minute does not copy them.
  std::shared_ptr<const TAuroraGridRead> Aurora;
  std::shared_ptr<const TMessagesRead> Messages;
  // The next hour's products and the rows kept for its trend, when read with the products
  // (LoadBase); null otherwise.
  std::shared_ptr<const TNextHourRead> NextHour;
  // The X-ray flux and NOAA's scales, when read with the products (LoadBase).
  TSolarRead Solar;
  // GFZ Potsdam's official Kp, when read with the products (LoadBase); put into the table with
  // the estimates (WithEstimates).
  TGfzRead GfzKp;
  bool HasEstimate = false;  // the present slot holds the running estimate Estimate
  TKpSample Estimate;

  TDateTime HistoryIssued() const { return Issued[0]; }
  TDateTime ForecastIssued() const { return Issued[1]; }
  TDateTime OutlookIssued() const { return Issued[2]; }
};

// The read documents with the products' estimates and GFZ's Kp (TDayTable::SetGfz) put into a
// copy of their table as at the instant Now (UTC), when the documents gave it any day: what a
// display shows at that instant.
TDocumentsRead WithEstimates(const TDocumentsRead& Base, TDateTime Now);

class TDocumentSet {
 public:
  // The documents "GMHistory.txt", "GMForecast.txt" and "GMOutlook.txt" in DataDir (ending
  // in '/').
  explicit TDocumentSet(std::string DataDir);

  const std::string& DataDir() const { return DataDir_; }
  std::string Path(TDocKind Kind) const;

  // Reads history, forecast and outlook in that order into a fresh table, each even when one
  // before it failed, so a missing outlook does not hide a good history and forecast; the
  // order still decides which values a slot keeps.
  TDocumentsRead Load() const;
  // Load and the stored real-time products (the solar wind as at Now), the aurora grid, the
  // messages, the X-ray flux, NOAA's scales and GFZ's Kp, without estimates in the table yet.
  TDocumentsRead LoadBase(TDateTime Now) const;
  std::string FeedPath(TFeedKind Kind) const;
  std::string AuroraPath() const { return DataDir_ + AuroraGridFileName; }
  std::string MessagesPath() const { return DataDir_ + MessagesFileName; }
  std::string XrayPath() const { return DataDir_ + XrayFileName; }
  std::string ScalesPath() const { return DataDir_ + ScalesFileName; }
  std::string GfzPath(TGfzIndex Index) const {
    return DataDir_ + GfzFileNames[static_cast<int>(Index)];
  }
  // True when at least one of the three documents exists.
  bool AnyStored() const;

 private:
  std::string DataDir_;
};

}  // namespace Geomag
