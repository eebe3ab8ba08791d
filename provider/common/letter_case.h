// Values the platform may spell in another letter case than the configuration does: the API's enumerations
// (an assignment's mode, IP families, a reclaim policy's action, a rule's action) and the protocols and
// schemes it upper-cases. Such an attribute folds case (Schema::FoldCase): the plan ignores a difference in
// case only, and a read keeps the spelling that the resource data holds, so that a lower-case configuration
// settles.
#pragma once

#include <string_view>

#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// A text attribute whose values are one of an API's enumerations (for a list of them, its element).
sdk::schema::Schema EnumerationText();

// `written`, the value about to be stored at the top-level attribute `key`, with every text that the schema
// marks as folding case put back in the spelling that the resource data holds at the same place,
// where the two differ in letter case only. Lists are paired by index, as the plan pairs them (and as the
// ordered placement puts found items at their current index).
sdk::cty::Value keepCurrentSpelling(const sdk::schema::ResourceData& data, std::string_view key,
                                    const sdk::cty::Value& written);

}  // namespace provider
