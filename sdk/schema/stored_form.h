// The form in which a step's result is handed to the host. A remote object often cannot tell an unset value
// from a zero one ("", 0, false, an empty collection), so wherever an optional attribute of the result and of
// the reference (the planned state after apply, the prior state after read) differ only in that way, the
// reference's form is kept; otherwise the host would see a change nobody made. A required or computed-only
// attribute cannot be unset, so it keeps the value read. Unknowns the step left behind become null.
#pragma once

#include "sdk/cty/value.h"
#include "sdk/schema/core_schema.h"

namespace sdk::schema {

// `result` and `reference` are values of the block.
cty::Value StoredForm(const CoreBlock& block, const cty::Value& result, const cty::Value& reference);

// The object with every null list, set or map of nested blocks made empty, at every level: the host accepts
// "no blocks" only in that form. Values read from stored JSON lack blocks that were added since.
cty::Value WithEmptyBlocks(const CoreBlock& block, const cty::Value& object);

}  // namespace sdk::schema
