// The X-ray product read from its bytes, and what a flux means: its flare class and R level.
#include "geomag/space/Xray.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "geomag/kp/JsonBody.h"

namespace Geomag {

using nlohmann::json;

std::string TFlareClass::Text() const {
  std::string s(1, Letter);
  if (Letter == 'X' && Tenths >= 100) return s + std::to_string(Tenths / 10);
  return s + std::to_string(Tenths / 10) + "." + std::to_string(Tenths % 10);
}

TFlareClass FlareClassOf(double Flux) {
  struct TStep {
    double Base;
    char Letter;
  };
  static constexpr TStep Steps[] = {{1e-4, 'X'}, {1e-5, 'M'}, {1e-6, 'C'}, {1e-7, 'B'}};
  TFlareClass c{'A', 0};
  double Base = 1e-8;
  for (const TStep& s : Steps) {
    if (Flux >= s.Base) {
      c.Letter = s.Letter;
      Base = s.Base;
      break;
    }
  }
  // Cut to tenths; the small allowance keeps 2.3e-6 / 1e-6 (2.2999...) at 2.3.
  const double Tenths = std::floor(Flux / Base * 10 * (1 + 1e-9));
  c.Tenths = Tenths > 0 && std::isfinite(Tenths) ? static_cast<int>(std::min(Tenths, 1e6)) : 0;
  return c;
}

int RadioBlackoutOf(double Flux) {
  // NOAA Space Weather Scales, radio blackouts by the GOES X-ray peak (0.1–0.8 nm):
  // R1 minor M1 (1e-5 W/m²), R2 moderate M5 (5e-5), R3 strong X1 (1e-4), R4 severe X10 (1e-3),
  // R5 extreme X20 (2e-3). (Its other two scales: S by the ≥10 MeV proton flux, G by Kp.)
  static constexpr double From[] = {1e-5, 5e-5, 1e-4, 1e-3, 2e-3};
  int R = 0;
  for (double f : From) R += Flux >= f;
  return R;
}

namespace {

constexpr int XrayMaxDepth = 8;

// The long band's name as SWPC writes it ("0.1-0.8nm"), spaces aside.
bool LongBand(const json* Energy) {
  if (Energy == nullptr || !Energy->is_string()) return false;
  std::string e;
  for (char c : Energy->get_ref<const std::string&>())
    if (c != ' ') e += c;
  return e == "0.1-0.8nm";
}

TXrayRead ReadXrayCode(const std::string& Bytes) {
  TXrayRead r;
  json Doc;
  r.Why = ParseJsonBody(Bytes, XrayMaxDepth, Doc);
  if (!r.Why.Ok()) return r;
  if (!Doc.is_array()) {
    r.Why = {TReasonCode::UnexpectedShape};
    return r;
  }
  // The satellite of the newest long-band row: where two satellites wrote one minute, the
  // primary the file ends with is kept.
  int Newest = 0;
  TDateTime NewestTime = -1;
  for (const json& Rec : Doc) {
    if (!Rec.is_object()) {
      r.Why = {TReasonCode::UnexpectedShape};
      return r;
    }
    if (!LongBand(JsonMember(Rec, "energy"))) continue;
    TDateTime t = 0;
    const json* Tag = JsonMember(Rec, "time_tag");
    if (Tag == nullptr || !Tag->is_string() || !ParseTimeTag(Tag->get<std::string>(), t)) continue;
    const auto Flux = JsonNumber(JsonMember(Rec, "flux"));
    if (!Flux || !(*Flux > 0) || !(*Flux < 1)) continue;
    const auto Sat = JsonNumber(JsonMember(Rec, "satellite"));
    TXraySample s;
    s.Time = t;
    s.Flux = *Flux;
    s.Satellite = Sat && *Sat >= 0 && *Sat < 1000 ? static_cast<int>(*Sat) : 0;
    if (t >= NewestTime) {
      NewestTime = t;
      Newest = s.Satellite;
    }
    r.Samples.push_back(s);
  }
  // By minute; of one minute, the newest satellite's row first, then the higher flux.
  const auto Minute = [](TDateTime t) { return std::llround(t * 1440); };
  std::sort(r.Samples.begin(), r.Samples.end(), [&](const TXraySample& a, const TXraySample& b) {
    if (Minute(a.Time) != Minute(b.Time)) return Minute(a.Time) < Minute(b.Time);
    if ((a.Satellite == Newest) != (b.Satellite == Newest)) return a.Satellite == Newest;
    return a.Flux > b.Flux;
  });
  r.Samples.erase(std::unique(r.Samples.begin(), r.Samples.end(),
                              [&](const TXraySample& a, const TXraySample& b) {
                                return Minute(a.Time) == Minute(b.Time);
                              }),
                  r.Samples.end());
  if (r.Samples.empty()) r.Why = {TReasonCode::NoReadableValues};
  return r;
}

// The latest instant a minute may have and still count as not after Now.
TDateTime Latest(TDateTime Now) { return Now + 5.0 / 1440 + 0.5 / 86400; }

}  // namespace

TXrayRead ReadXray(const std::string& Bytes) {
  try {
    return ReadXrayCode(Bytes);
  } catch (...) {
    TXrayRead r;
    r.Why = {TReasonCode::OutOfMemory};
    return r;
  }
}

TXrayRead ReadXrayAt(const std::string& Bytes, TDateTime Now) {
  TXrayRead r = ReadXray(Bytes);
  if (r.Why.Ok() && r.Samples.front().Time > Latest(Now)) {
    r = TXrayRead{};
    r.Why = {TReasonCode::DatedAhead};
  }
  return r;
}

TXrayNow XrayAt(const std::vector<TXraySample>& Samples, TDateTime Now) {
  TXrayNow x;
  const TDateTime Last = Latest(Now);
  auto End = std::upper_bound(Samples.begin(), Samples.end(), Last,
                              [](TDateTime t, const TXraySample& s) { return t < s.Time; });
  if (End == Samples.begin()) return x;
  x.Has = true;
  x.Latest = *(End - 1);
  x.Peak = x.Latest;
  const TDateTime From = x.Latest.Time - 0.25 - 0.5 / 86400;
  for (auto it = Samples.begin(); it != End; ++it) {
    if (it->Time < From) continue;
    if (it->Flux > x.Peak.Flux || (it->Flux == x.Peak.Flux && it->Time < x.Peak.Time)) x.Peak = *it;
  }
  return x;
}

}  // namespace Geomag
