// The host's MessagePack value encoding, driven by the type the schema implies: the bytes alone do not tell a
// list from a set or a map from an object. Null is nil for every type, unknown is an extension value
// (refinements in extension 12), dynamic values travel as [type JSON, value]. Numbers keep their exact
// decimal value.
#pragma once

#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"

namespace sdk::cty {

// Decodes one value of `type`. Malformed bytes, a value of the wrong kind, an object with a missing or extra
// attribute, or trailing bytes give one error naming the place (a PathDetail is attached).
Result<Value> DecodeMsgpack(std::string_view bytes, const Type& type);

// Encodes `value` as `type` in the smallest forms, object keys sorted. A value that does not conform gives an
// error naming the place.
Result<std::string> EncodeMsgpack(const Value& value, const Type& type);

}  // namespace sdk::cty
