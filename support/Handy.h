// Handy: small text helpers.
#pragma once

#include <string>

namespace Handy {

// True when Prefix is not empty and Text begins with it, compared code unit for code unit.
bool StartsWith(const std::u16string& Prefix, const std::u16string& Text);

}  // namespace Handy
