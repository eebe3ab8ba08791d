// The protocol's encoded values: msgpack as hosts send it, JSON as a fallback, neither meaning null.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"

namespace sdk::schema {

// Decodes the msgpack form when present, else the JSON form, else answers a null of `type`.
Result<cty::Value> DecodeDynamicValue(std::string_view msgpack, std::string_view json, const cty::Type& type);

}  // namespace sdk::schema
