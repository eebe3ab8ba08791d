// Text comparison that ignores ASCII letter case, as header names, JSON keys and API enumerations compare.
#pragma once

#include <string>
#include <string_view>

namespace sdk {

// Equal once ASCII letters are folded to lower case; other bytes compare as they are.
bool EqualFold(std::string_view a, std::string_view b);

// A library's message as the start of a lower-case error text: the first letter of a word is lowered
// ("Could not resolve host" becomes "could not resolve host"), an acronym is left as it is ("SSL certificate
// problem").
std::string LowerFirstLetter(std::string text);

}  // namespace sdk
