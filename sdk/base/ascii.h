// Text comparison that ignores ASCII letter case, as header names, JSON keys and API enumerations compare.
#pragma once

#include <string_view>

namespace sdk {

// Equal once ASCII letters are folded to lower case; other bytes compare as they are.
bool EqualFold(std::string_view a, std::string_view b);

}  // namespace sdk
