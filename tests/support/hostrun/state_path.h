// Reading a stored object in tests by a dotted path of attribute names and list indexes:
// "gateway_selectors.0.interface_selectors.1.key".
#pragma once

#include <string_view>

#include "sdk/cty/value.h"

namespace hostrun {

// The value at `path` inside `v`; throws std::runtime_error naming the path when a step does not exist.
const sdk::cty::Value& At(const sdk::cty::Value& v, std::string_view path);

}  // namespace hostrun
