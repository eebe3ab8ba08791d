// The JSON value encoding (stored state, the JSON form of DynamicValue): the msgpack shapes in JSON, numbers
// as plain decimals of any length, dynamic values as {"value":…,"type":…}. Unknown values cannot be written.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"

namespace sdk::cty {

struct JsonDecodeOptions {
  // Skip object attributes the type lacks (stored state written for an older schema) instead of refusing
  // them.
  bool drop_unknown_attributes = false;
};

// Decodes one value of `type`, leniently as the host does: an attribute missing from an object is null, a
// number may be given as a string holding a decimal, a string may be given as a number or a bool. An extra
// attribute is an error unless the options drop it. Numbers are read exactly, never through double.
Result<Value> DecodeJson(std::string_view json, const Type& type, JsonDecodeOptions options = {});

// Encodes a wholly known `value` as `type`; object keys sorted, no whitespace.
Result<std::string> EncodeJson(const Value& value, const Type& type);

}  // namespace sdk::cty
