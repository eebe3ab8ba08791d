// Checks a configuration value against the schema the way the provider promises: required keys, keys the user
// may not set, whole numbers for integers, item limits, conflicts, null list elements and the validation
// hooks. Unknown values are skipped. Each problem is one error diagnostic that names the attribute.
#pragma once

#include "sdk/cty/value.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// `config` is a value of the block's implied type.
Diagnostics ValidateConfig(const SchemaMap& schema, const cty::Value& config);

// The whole-number checks alone, over a value of the block's type: a planned value whose numbers were unknown
// when the configuration was validated is checked again before any step sends it.
Diagnostics CheckNumbers(const SchemaMap& schema, const cty::Value& value);

}  // namespace sdk::schema
