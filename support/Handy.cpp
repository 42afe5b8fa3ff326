#include "support/Handy.h"

namespace Handy {

bool StartsWith(const std::u16string& Prefix, const std::u16string& Text) {
  return !Prefix.empty() && Text.size() >= Prefix.size() &&
         Text.compare(0, Prefix.size(), Prefix) == 0;
}

}  // namespace Handy
