// Handy: small text helpers.
#pragma once

#include <string_view>

namespace Handy {

// True when Prefix is not empty and Text begins with it, compared code unit for code unit.
bool StartsWith(std::u16string_view Prefix, std::u16string_view Text);

}  // namespace Handy
