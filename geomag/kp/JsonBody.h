// The first steps every JSON product's reader shares: white space and a byte-order mark before
// the body, an HTML page in its place, nesting too deep to parse safely, a cut or broken body.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "geomag/kp/Reason.h"
#include "support/DateTime.h"

namespace Geomag {

// True when arrays and objects nest deeper than Max anywhere in Bytes (brackets inside strings
// aside); false for any text that does not. Checked before a JSON body is parsed.
bool NestedDeeperThan(const std::string& Bytes, int Max);
// An SWPC time tag ("2026-12-17T08:39:00", "2026-12-17 08:39:00.000", with or without "Z" or
// a "+hh:mm" zone of at most 14 hours with minutes below 60) as a UTC instant; false when it is
// not one.
bool ParseTimeTag(const std::string& Text, TDateTime& Out);
// A UTC instant as a time tag that ParseTimeTag reads back: "2026-12-17T08:39:00Z", rounded to
// the second, so that a time read back is the time written.
std::string TimeTagText(TDateTime t);

// A member of an object by name in any letter case; nullptr when absent, null, or Object is not
// an object.
const nlohmann::json* JsonMember(const nlohmann::json& Object, const char* Name);
// A finite number, or a string that holds one (SWPC has sent both); none otherwise.
std::optional<double> JsonNumber(const nlohmann::json* v);

// Parses Bytes into Doc. Reasons: Empty (nothing but white space), HtmlPage (it begins with
// '<'), UnexpectedShape (arrays and objects nested deeper than MaxDepth, refused before it is
// parsed), TruncatedJson (the bytes end inside the JSON), NotJson (anything else that does not
// parse); None when Doc holds the body. Throws nothing but std::bad_alloc.
inline TReason ParseJsonBody(const std::string& Bytes, int MaxDepth, nlohmann::json& Doc) {
  const size_t First = Bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  if (First == std::string::npos) return {TReasonCode::Empty};
  if (Bytes[First] == '<') return {TReasonCode::HtmlPage};
  if (NestedDeeperThan(Bytes, MaxDepth)) return {TReasonCode::UnexpectedShape};
  try {
    Doc = nlohmann::json::parse(Bytes.begin() + static_cast<std::ptrdiff_t>(First), Bytes.end());
  } catch (const nlohmann::json::parse_error& e) {
    // The end of the input reached inside a value: the body was cut off.
    return {e.byte > Bytes.size() - First ? TReasonCode::TruncatedJson : TReasonCode::NotJson};
  } catch (const nlohmann::json::exception&) {
    return {TReasonCode::NotJson};  // a number beyond any double, and the like
  }
  return {};
}

}  // namespace Geomag
