// SWPC's real-time JSON products read from their bytes, in both shapes, with the reason when
// one is not readable.
#include "geomag/space/NowFeed.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "geomag/kp/JsonBody.h"
#include "geomag/space/FeedCells.h"

namespace Geomag {

using nlohmann::json;

const json* Member(const json& Object, const char* Name) { return JsonMember(Object, Name); }
std::optional<double> Number(const json* v) { return JsonNumber(v); }

// SWPC's thirds notation: "5-" 4.67, "5o" or "5" 5.00, "5+" 5.33.
std::optional<double> Notation(const json* v) {
  if (v == nullptr || !v->is_string()) return std::nullopt;
  const std::string& s = v->get_ref<const std::string&>();
  if (s.empty() || s.size() > 2 || !std::isdigit(static_cast<unsigned char>(s[0])))
    return std::nullopt;
  const double Whole = s[0] - '0';
  if (s.size() == 1) return Whole;
  switch (s[1]) {
    case '-':
      return Whole - 1.0 / 3;
    case '+':
      return Whole + 1.0 / 3;
    case 'o':
    case 'O':
    case 'Z':
      return Whole;
  }
  return std::nullopt;
}

std::optional<TDateTime> Time(const json* v) {
  TDateTime t = 0;
  if (v == nullptr || !v->is_string() || !ParseTimeTag(v->get<std::string>(), t))
    return std::nullopt;
  return t;
}

// The records of a product as objects: an array of objects as it is; an array of arrays whose
// first row names the columns, each later row as an object; a single object as one record.
// False for any other shape.
bool Records(const json& Doc, std::vector<json>& Out) {
  if (Doc.is_object()) {
    Out.push_back(Doc);
    return true;
  }
  if (!Doc.is_array() || Doc.empty()) return false;
  if (Doc.front().is_object()) {
    for (const auto& r : Doc) {
      if (!r.is_object()) return false;
      Out.push_back(r);
    }
    return true;
  }
  if (!Doc.front().is_array()) return false;
  const json& Header = Doc.front();
  for (const auto& h : Header) {
    if (!h.is_string()) return false;
  }
  for (size_t i = 1; i < Doc.size(); ++i) {
    const json& Row = Doc[i];
    if (!Row.is_array()) return false;
    json o = json::object();
    for (size_t c = 0; c < Header.size() && c < Row.size(); ++c)
      o[Header[c].get<std::string>()] = Row[c];
    Out.push_back(std::move(o));
  }
  return true;
}

namespace {

std::optional<TKpSample> KpSample(TDateTime Time, std::optional<double> Kp) {
  if (!Kp || *Kp < 0 || !(*Kp < 9.5)) return std::nullopt;
  TKpSample s;
  s.Time = Time;
  s.Kp = static_cast<int>(std::lround(*Kp));
  s.Thirds = static_cast<int>(std::min(27L, std::lround(*Kp * 3)));
  return s;
}

void ReadKp(TFeedKind Kind, const std::vector<json>& Recs, TFeedRead& r) {
  for (const auto& Rec : Recs) {
    const auto t = Time(Member(Rec, "time_tag"));
    if (!t) continue;
    std::optional<double> Kp;
    if (Kind == TFeedKind::KpMinute) {
      Kp = Number(Member(Rec, "estimated_kp"));
      if (!Kp) Kp = Number(Member(Rec, "kp_index"));
      if (!Kp) Kp = Number(Member(Rec, "kp"));
      if (!Kp) Kp = Notation(Member(Rec, "kp"));
    } else {
      Kp = Number(Member(Rec, "kp"));
      if (!Kp) Kp = Notation(Member(Rec, "kp"));
    }
    if (const auto s = KpSample(*t, Kp)) r.Kp.push_back(*s);
  }
  // Their order in the file is not relied on: by time, and of equal times the higher value.
  std::sort(r.Kp.begin(), r.Kp.end(), [](const TKpSample& a, const TKpSample& b) {
    return a.Time < b.Time || (a.Time == b.Time && a.Thirds > b.Thirds);
  });
  r.Kp.erase(std::unique(r.Kp.begin(), r.Kp.end(),
                         [](const TKpSample& a, const TKpSample& b) { return a.Time == b.Time; }),
             r.Kp.end());
}

// Every record with a time and the wanted values, by time; of equal times the one that ranks
// first (the stronger field, then the more southward Bz; the higher speed).
void ReadWind(TFeedKind Kind, const std::vector<json>& Recs, TFeedRead& r) {
  for (const auto& Rec : Recs) {
    auto t = Time(Member(Rec, "time_tag"));
    if (!t) t = Time(Member(Rec, "timestamp"));
    if (!t) continue;
    TWindSample w;
    w.Time = *t;
    if (Kind == TFeedKind::WindField) {
      auto Bz = Number(Member(Rec, "bz_gsm"));
      if (!Bz) Bz = Number(Member(Rec, "bz"));
      const auto Bt = Number(Member(Rec, "bt"));
      if (!Bz || !Bt || std::fabs(*Bz) > 500 || *Bt < 0 || *Bt > 500) continue;
      w.Bz = *Bz;
      w.Bt = *Bt;
    } else {
      auto Speed = Number(Member(Rec, "proton_speed"));
      if (!Speed) Speed = Number(Member(Rec, "windspeed"));
      if (!Speed || *Speed <= 0 || *Speed > 5000) continue;
      w.Speed = *Speed;
    }
    r.Wind.push_back(w);
  }
  std::sort(r.Wind.begin(), r.Wind.end(), [](const TWindSample& a, const TWindSample& b) {
    if (a.Time != b.Time) return a.Time < b.Time;
    if (a.Speed != b.Speed) return a.Speed > b.Speed;
    if (a.Bt != b.Bt) return a.Bt > b.Bt;
    return a.Bz < b.Bz;
  });
  r.Wind.erase(
      std::unique(r.Wind.begin(), r.Wind.end(),
                  [](const TWindSample& a, const TWindSample& b) { return a.Time == b.Time; }),
      r.Wind.end());
}

TFeedRead ReadFeedCode(TFeedKind Kind, const std::string& Bytes) {
  TFeedRead r;
  json Doc;
  r.Why = ParseJsonBody(Bytes, FeedMaxDepth, Doc);
  if (r.Why.Code != TReasonCode::None) return r;
  std::vector<json> Recs;
  if (!Records(Doc, Recs)) {
    r.Why = {TReasonCode::UnexpectedShape};
    return r;
  }
  bool Any = false;
  if (Kind == TFeedKind::KpMinute || Kind == TFeedKind::KpSlots) {
    ReadKp(Kind, Recs, r);
    Any = !r.Kp.empty();
  } else {
    ReadWind(Kind, Recs, r);
    Any = !r.Wind.empty();
  }
  if (!Any) r.Why = {TReasonCode::NoReadableValues};
  return r;
}

}  // namespace

TFeedRead ReadFeed(TFeedKind Kind, const std::string& Bytes) {
  TFeedRead r = ReadFeedCode(Kind, Bytes);
  r.Reason = ReasonText(r.Why);
  return r;
}

std::string CheckFeed(TFeedKind Kind, const std::string& Bytes) {
  return ReadFeed(Kind, Bytes).Reason;
}

}  // namespace Geomag
