#include "support/Handy.h"

namespace Handy {

bool StartsWith(std::u16string_view Prefix, std::u16string_view Text) {
  return !Prefix.empty() && Text.size() >= Prefix.size() && Text.substr(0, Prefix.size()) == Prefix;
}

}  // namespace Handy
