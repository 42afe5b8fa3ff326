// GFZ Potsdam's JSON answers read and checked, and the requests that ask for them.
#include "geomag/kp/Gfz.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "geomag/kp/JsonBody.h"
#include "support/TextFile.h"

namespace Geomag {

using nlohmann::json;

namespace {

constexpr int GfzMaxDepth = 6;
// Hp30 is open-ended; the largest value since 1985 is below 14, so 30 leaves room while refusing
// nonsense.
constexpr int Hp30MaxThirds = 90;

// A value on the scale in thirds (2.333, 2.667 and 3.0 are thirds; GFZ writes three decimals),
// or -1 when it is not one.
int ThirdsOf(double Value, int MaxThirds) {
  const double t = Value * 3;
  const double r = std::round(t);
  if (!std::isfinite(t) || std::fabs(t - r) > 0.02 || r < 0 || r > MaxThirds) return -1;
  return static_cast<int>(r);
}

// True when Start begins an interval of Days (whole seconds of the day, a multiple of it).
bool StartsInterval(TDateTime Start, double Days) {
  const double Seconds = std::round((Start - std::floor(Start)) * 86400);
  const double Step = std::round(Days * 86400);
  return std::fmod(Seconds, Step) == 0 &&
         std::fabs((Start - std::floor(Start)) * 86400 - Seconds) < 0.01;
}

TGfzRead Refused(TReasonCode Code) {
  TGfzRead r;
  r.Why = {Code};
  return r;
}

TGfzRead ReadGfzCode(TGfzIndex Index, const std::string& Bytes) {
  json Doc;
  if (TReason Why = ParseJsonBody(Bytes, GfzMaxDepth, Doc); !Why.Ok()) {
    TGfzRead r;
    r.Why = std::move(Why);
    return r;
  }
  const bool Kp = Index == TGfzIndex::Kp;
  const json* Times = JsonMember(Doc, "datetime");
  const json* Values = JsonMember(Doc, GfzIndexNames[static_cast<int>(Index)]);
  const json* Status = Kp ? JsonMember(Doc, "status") : nullptr;
  if (Times == nullptr || Values == nullptr || !Times->is_array() || !Values->is_array() ||
      Times->size() != Values->size() ||
      (Kp && (Status == nullptr || !Status->is_array() || Status->size() != Times->size())))
    return Refused(TReasonCode::UnexpectedShape);
  TGfzRead r;
  const double Interval = GfzIntervalDays(Index);
  for (size_t i = 0; i < Times->size(); ++i) {
    const json& Tag = (*Times)[i];
    TDateTime Start = 0;
    if (!Tag.is_string() || !ParseTimeTag(Tag.get<std::string>(), Start) ||
        !StartsInterval(Start, Interval))
      return Refused(TReasonCode::UnexpectedShape);
    const auto Value = JsonNumber(&(*Values)[i]);
    if (!Value) return Refused(TReasonCode::UnexpectedShape);
    TGfzValue v;
    v.Start = Start;
    if (Kp) {
      const json& s = (*Status)[i];
      if (s.is_string() && s.get<std::string>() == "def")
        v.Status = TGfzStatus::Definitive;
      else if (s.is_string() && s.get<std::string>() == "pre")
        v.Status = TGfzStatus::Nowcast;
      else
        return Refused(TReasonCode::UnexpectedShape);
    }
    if (*Value == -1) continue;  // the service's mark of a missing value
    v.Thirds = ThirdsOf(*Value, Kp ? 27 : Hp30MaxThirds);
    if (v.Thirds < 0) return Refused(TReasonCode::UnexpectedShape);
    r.Values.push_back(v);
  }
  // In time order, one value per interval: of a repeated interval the later row is kept.
  std::stable_sort(r.Values.begin(), r.Values.end(),
                   [](const TGfzValue& a, const TGfzValue& b) { return a.Start < b.Start; });
  const auto Same = [Interval](const TGfzValue& a, const TGfzValue& b) {
    return std::fabs(a.Start - b.Start) < Interval / 2;
  };
  std::vector<TGfzValue> Kept;
  for (const TGfzValue& v : r.Values) {
    if (!Kept.empty() && Same(Kept.back(), v))
      Kept.back() = v;
    else
      Kept.push_back(v);
  }
  r.Values = std::move(Kept);
  if (r.Values.empty()) r.Why = {TReasonCode::NoReadableValues};
  return r;
}

std::string IsoTime(TDateTime t) {
  const auto f = DateTime::DecodeDateTime(t);
  char Buf[32];
  std::snprintf(Buf, sizeof Buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", f.Year, f.Month, f.Day, f.Hour,
                f.Min, f.Sec);
  return Buf;
}

}  // namespace

double GfzIntervalDays(TGfzIndex Index) { return Index == TGfzIndex::Kp ? 0.125 : 1.0 / 48; }

TGfzRead ReadGfz(TGfzIndex Index, const std::string& Bytes) {
  try {
    return ReadGfzCode(Index, Bytes);
  } catch (...) {
    return Refused(TReasonCode::OutOfMemory);
  }
}

TGfzRead ReadGfzAt(TGfzIndex Index, const std::string& Bytes, TDateTime Now) {
  TGfzRead r = ReadGfz(Index, Bytes);
  if (r.Why.Ok() && r.Values.front().Start > Now + 5.0 / 1440 + 0.5 / 86400)
    return Refused(TReasonCode::DatedAhead);
  return r;
}

TGfzRead LoadGfz(TGfzIndex Index, const std::string& Path) {
  std::string Bytes;
  switch (TextFile::ReadFileBytes(Path, Bytes, GfzByteCap)) {
    case TextFile::TReadResult::Ok:
      return ReadGfz(Index, Bytes);
    case TextFile::TReadResult::TooLarge:
      return Refused(TReasonCode::StoredFileTooLarge);
    case TextFile::TReadResult::Unreadable:
      break;
  }
  return Refused(TReasonCode::FileNotFound);
}

TGfzPeriod GfzPeriodAt(TGfzIndex Index, TDateTime Now) {
  const TDateTime Today = std::floor(Now);
  TGfzPeriod p;
  p.Start = Today - (Index == TGfzIndex::Kp ? 39 : 2);
  p.End = Today + 1 - 1.0 / 86400;
  return p;
}

std::string GfzRequest(TGfzIndex Index, const TGfzPeriod& Period) {
  std::string s = std::string(GfzUrlPath) + "?start=" + IsoTime(Period.Start) +
                  "&end=" + IsoTime(Period.End) +
                  "&index=" + GfzIndexNames[static_cast<int>(Index)];
  // Only Kp has a status; "all" asks for nowcast values beside the definitive ones.
  if (Index == TGfzIndex::Kp) s += "&status=all";
  return s;
}

}  // namespace Geomag
