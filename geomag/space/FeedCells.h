// The cells of SWPC's JSON products as every reader of them takes them: records in either shape,
// members by name in any letter case, numbers sent as numbers or as text, time tags.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/DateTime.h"

namespace Geomag {

// A member of an object by name in any letter case; nullptr when absent or null.
const nlohmann::json* Member(const nlohmann::json& Object, const char* Name);
// A number, or a string that holds one (SWPC has sent both); none for anything else, null
// included.
std::optional<double> Number(const nlohmann::json* v);
// SWPC's thirds notation as a value: "5-" 4.67, "5o" or "5" 5.00, "5+" 5.33.
std::optional<double> Notation(const nlohmann::json* v);
// A time tag (ParseTimeTag) as a UTC instant.
std::optional<TDateTime> Time(const nlohmann::json* v);
// The records of a product as objects: an array of objects as it is; an array of arrays whose
// first row names the columns, each later row as an object; a single object as one record.
// False for any other shape.
bool Records(const nlohmann::json& Doc, std::vector<nlohmann::json>& Out);

}  // namespace Geomag
