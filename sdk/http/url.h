// Percent-encoding of URL parts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk::http {

// Form encoding of one key or value: letters, digits and "-_.~" stay, a blank becomes "+", every other byte
// %XX.
std::string QueryEscape(std::string_view s);

// "k1=v1&k2=v2" with the keys in sorted order (values of one key keep their order).
std::string FormEncode(std::vector<std::pair<std::string, std::string>> fields);

// Escapes `s` as exactly one path segment: every byte but letters, digits and "-_.~" becomes %XX (so "/" is
// %2F), and a segment that is "." or ".." is encoded whole, so no server or proxy reads it as a step.
std::string PathSegmentEscape(std::string_view s);

}  // namespace sdk::http
