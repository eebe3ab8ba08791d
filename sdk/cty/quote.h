// JSON string quoting, shared by the JSON codec, type expressions, paths and value rendering.
#pragma once

#include <string>
#include <string_view>

namespace sdk::cty {

// `s` as a JSON string literal; invalid UTF-8 is replaced rather than refused.
std::string Quote(std::string_view s);

}  // namespace sdk::cty
