#include "geomag/space/NoaaScales.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "geomag/kp/JsonBody.h"

namespace Geomag {

using nlohmann::json;

namespace {

// A scale's level from {"Scale": "2", ...}: 0..5, or -1 for null or anything else.
int Level(const json& Entry, const char* Name) {
  const json* Scale = JsonMember(Entry, Name);
  if (Scale == nullptr) return -1;
  const auto v = JsonNumber(JsonMember(*Scale, "Scale"));
  if (!v || *v < 0 || *v > 5 || *v != std::floor(*v)) return -1;
  return static_cast<int>(*v);
}

TDateTime EntryTime(const json& Entry) {
  const json* Date = JsonMember(Entry, "DateStamp");
  const json* Time = JsonMember(Entry, "TimeStamp");
  if (Date == nullptr || !Date->is_string()) return 0;
  std::string Tag = Date->get<std::string>();
  Tag += "T" + (Time != nullptr && Time->is_string() ? Time->get<std::string>() : "00:00:00");
  TDateTime t = 0;
  return ParseTimeTag(Tag, t) ? t : 0;
}

}  // namespace

TScalesRead ReadScales(const std::string& Bytes) {
  TScalesRead r;
  try {
    json Doc;
    r.Why = ParseJsonBody(Bytes, 8, Doc);
    if (!r.Why.Ok()) return r;
    if (!Doc.is_object()) {
      r.Why = {TReasonCode::UnexpectedShape};
      return r;
    }
    static const char* const Keys[5] = {"-1", "0", "1", "2", "3"};
    for (int i = 0; i < 5; ++i) {
      const auto it = Doc.find(Keys[i]);
      if (it == Doc.end() || !it->is_object()) continue;
      r.Has[i] = true;
      r.Day[i] = {Level(*it, "R"), Level(*it, "S"), Level(*it, "G"), EntryTime(*it)};
    }
    if (!r.HasNow()) r.Why = {TReasonCode::NoReadableValues};
  } catch (...) {
    r = TScalesRead{};
    r.Why = {TReasonCode::OutOfMemory};
  }
  return r;
}

}  // namespace Geomag
