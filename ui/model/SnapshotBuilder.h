// How a snapshot is made: one reading of the stored documents and products (and of the cloud
// forecast for the place), then a snapshot of it at any instant. The model's cycles and the tests
// make their snapshots here, so both see the same estimates, messages and clouds.
#pragma once

#include <string>

#include "geomag/sky/CloudForecast.h"
#include "geomag/space/DocumentSet.h"
#include "support/AppIni.h"
#include "support/Clock.h"
#include "ui/model/Snapshot.h"

namespace Main {

class TSnapshotBuilder {
 public:
  // Reads the stored documents and products of Documents (the solar wind as at Now), the aurora
  // grid and the messages, without estimates yet.
  void Read(const Geomag::TDocumentSet& Documents, TDateTime Now);
  // Reads the cloud forecast stored in DataDir for Place; none without a place or when Clouds is
  // false (the clouds switched off).
  void ReadClouds(const std::string& DataDir, const AppIni::TPlace& Place, bool Clouds);
  const Geomag::TStoredClouds& Clouds() const { return Clouds_; }

  // The snapshot of the last reading at the instant Now (UTC): the products' estimates put into
  // the table as at Now, SWPC's messages as they stand then, the place and the clouds read for
  // it. LocalOffset is the local time minus UTC at Now, in days; Zone (may be null) gives it at
  // other instants. The reports and the cycle count are those of Prior.
  TSnapshot At(TSnapshot Prior, TDateTime Now, double LocalOffset, const TClock* Zone,
               const AppIni::TPlace& Place) const;

 private:
  Geomag::TDocumentsRead Base_;   // the files as last read, without estimates
  Geomag::TStoredClouds Clouds_;  // the stored clouds for the place, as last read
};

}  // namespace Main
