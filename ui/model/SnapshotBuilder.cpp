#include "ui/model/SnapshotBuilder.h"

#include <utility>

#include "geomag/sky/CloudRetrieval.h"

namespace Main {

void TSnapshotBuilder::Read(const Geomag::TDocumentSet& Documents, TDateTime Now) {
  Base_ = Documents.LoadBase(Now);
}

void TSnapshotBuilder::ReadClouds(const std::string& DataDir, const AppIni::TPlace& Place,
                                  bool Clouds) {
  Clouds_ = {};
  if (Place.Set && Clouds)
    Clouds_ = Geomag::LoadCloudsFor(DataDir, Place.Latitude, Place.Longitude);
}

TSnapshot TSnapshotBuilder::At(TSnapshot Prior, TDateTime Now, double LocalOffset,
                               const TClock* Zone, const AppIni::TPlace& Place) const {
  TSnapshot s = std::move(Prior);
  s.Now = Now;
  s.LocalOffset = LocalOffset;
  s.Zone = Zone;
  s.Read = Geomag::WithEstimates(Base_, Now);
  s.Events = EventsAt(s.Read, Now);
  s.NextHour = {};
  s.Trend.clear();
  if (const auto& h = s.Read.NextHour) {
    s.NextHour = Geomag::NextHourAt(h->Wind, h->Power, Now);
    s.Trend = Geomag::TrendAt(h->Kept, h->Wind, Now);
  }
  s.Place = Place;
  s.Clouds = Clouds_;
  return s;
}

}  // namespace Main
