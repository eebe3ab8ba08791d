// Flat keys, the SDK's way of naming a place in a resource: "name", "allocation.0.name", "volume_claim.#" (a
// list's length), "labels.env" and "labels.%" (a map's entry and its size).
#pragma once

#include <optional>
#include <string_view>

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

struct FlatTarget {
  cty::Value value;  // unknown when a collection on the way is unknown
  cty::Path path;    // the attribute path of the place (a set element is named by its set)
};

// Finds the value at `key` in `object`, a value of the block that `schema` describes. Nothing when the key
// names no attribute of the schema or an element that does not exist.
std::optional<FlatTarget> LookupFlat(const SchemaMap& schema, const cty::Value& object, std::string_view key);

}  // namespace sdk::schema
