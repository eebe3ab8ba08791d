// Defaults: a null attribute that has a static default or a default function takes that value, at every level
// of nested blocks. Environment defaults arrive as text and are converted to the attribute's type.
#pragma once

#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// `object` is a value of the block's implied type; the answer has the same type. A default that cannot become
// the attribute's type, or a failing default function, is an error naming the attribute.
Result<cty::Value> ApplyDefaults(const SchemaMap& schema, const cty::Value& object);

// The attribute's default as a value of `type`; null when it has none. A default that cannot become the type,
// or a failing default function, is an error naming `path`.
Result<cty::Value> DefaultFor(const Schema& s, const cty::Type& type, const cty::Path& path);

}  // namespace sdk::schema
