// The cloud cover of MET Norway's compact location forecast, and a night's share of it.
#include "geomag/sky/CloudForecast.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "geomag/kp/JsonBody.h"
#include "support/TextFile.h"

namespace Geomag {

using nlohmann::json;

namespace {

// A member of an object by its exact name; nullptr when absent or Object is no object.
const json* Member(const json* Object, const char* Name) {
  if (Object == nullptr || !Object->is_object()) return nullptr;
  const auto it = Object->find(Name);
  return it == Object->end() ? nullptr : &*it;
}

TCloudRead ReadParsed(const json& Doc) {
  TCloudRead r;
  const json* Series = Member(Member(&Doc, "properties"), "timeseries");
  if (Series == nullptr || !Series->is_array()) {
    r.Why = {TReasonCode::UnexpectedShape};
    return r;
  }
  for (const json& Entry : *Series) {
    const json* Time = Member(&Entry, "time");
    const json* Cloud =
        Member(Member(Member(Member(&Entry, "data"), "instant"), "details"), "cloud_area_fraction");
    TCloudSample s;
    if (Time == nullptr || !Time->is_string() ||
        !ParseTimeTag(Time->get_ref<const std::string&>(), s.Time))
      continue;
    if (Cloud == nullptr || !Cloud->is_number()) continue;
    s.Percent = Cloud->get<double>();
    if (!(s.Percent >= 0 && s.Percent <= 100)) continue;
    r.Samples.push_back(s);
  }
  std::sort(r.Samples.begin(), r.Samples.end(), [](const TCloudSample& a, const TCloudSample& b) {
    return a.Time < b.Time || (a.Time == b.Time && a.Percent > b.Percent);
  });
  r.Samples.erase(
      std::unique(r.Samples.begin(), r.Samples.end(),
                  [](const TCloudSample& a, const TCloudSample& b) { return a.Time == b.Time; }),
      r.Samples.end());
  if (r.Samples.empty()) r.Why = {TReasonCode::NoReadableValues};
  // GeoJSON's order: longitude, latitude, then the height.
  const json* Point = Member(Member(&Doc, "geometry"), "coordinates");
  if (Point != nullptr && Point->is_array() && Point->size() >= 2 && (*Point)[0].is_number() &&
      (*Point)[1].is_number()) {
    r.Longitude = (*Point)[0].get<double>();
    r.Latitude = (*Point)[1].get<double>();
    r.HasPoint = std::isfinite(r.Latitude) && std::isfinite(r.Longitude);
  }
  return r;
}

}  // namespace

TCloudRead ReadClouds(const std::string& Bytes) {
  TCloudRead r;
  try {
    json Doc;
    r.Why = ParseJsonBody(Bytes, CloudsMaxDepth, Doc);
    if (r.Why.Code != TReasonCode::None) return r;
    return ReadParsed(Doc);
  } catch (...) {
    r.Samples.clear();
    r.Why = {TReasonCode::OutOfMemory};
    return r;
  }
}

TReason CheckClouds(const std::string& Bytes) { return ReadClouds(Bytes).Why; }

TReason CheckCloudsAt(const std::string& Bytes, double Latitude, double Longitude) {
  const TCloudRead r = ReadClouds(Bytes);
  if (!r.Why.Ok()) return r.Why;
  const double East = std::remainder(r.Longitude - Longitude, 360.0);
  const bool Pole = std::fabs(Latitude) >= 90 - CloudsPointTolerance;
  if (!r.HasPoint || !(std::fabs(r.Latitude - Latitude) <= CloudsPointTolerance) ||
      (!Pole && !(std::fabs(East) <= CloudsPointTolerance)))
    return {TReasonCode::OtherPlace};
  return {};
}

TStoredClouds LoadClouds(const std::string& Path) {
  TStoredClouds s;
  std::string Bytes;
  switch (TextFile::ReadFileBytes(Path, Bytes, StoredCloudsCap)) {
    case TextFile::TReadResult::Ok:
      s.Stored = true;
      s.Read = ReadClouds(Bytes);
      break;
    case TextFile::TReadResult::TooLarge:
      s.Stored = true;
      s.Read.Why = {TReasonCode::StoredFileTooLarge};
      break;
    case TextFile::TReadResult::Unreadable:
      break;
  }
  return s;
}

TCloudNight CloudsOverNight(const std::vector<TCloudSample>& Samples, TDateTime From,
                            TDateTime To) {
  TCloudNight n;
  double Sum = 0;
  int Count = 0;
  TDateTime RunFrom = 0, RunTo = 0;
  bool InRun = false;
  for (size_t i = 0; i < Samples.size(); ++i) {
    const TCloudSample& s = Samples[i];
    if (s.Time < From || s.Time >= To) continue;
    Sum += s.Percent;
    ++Count;
    const TDateTime Next = i + 1 < Samples.size() ? Samples[i + 1].Time : To;
    const TDateTime End = std::min({Next, s.Time + CloudStepLimit, To});
    if (s.Percent < ClearBelowPercent) {
      // A span that starts where the run ends (to within a second) continues it.
      if (!InRun || s.Time - RunTo > 1.0 / 86400) RunFrom = s.Time;
      RunTo = End;
      InRun = true;
      if (!n.HasClear || RunTo - RunFrom > n.ClearTo - n.ClearFrom + 1e-9) {
        n.HasClear = true;
        n.ClearFrom = RunFrom;
        n.ClearTo = RunTo;
      }
    } else {
      InRun = false;
    }
  }
  if (Count > 0) {
    n.Known = true;
    n.MeanPercent = static_cast<int>(std::lround(Sum / Count));
  }
  return n;
}

}  // namespace Geomag
