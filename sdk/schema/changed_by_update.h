// What an in-place update plans unknown: the values a resource declares that the platform changes whenever it
// updates the object (Resource::changed_by_update).
#pragma once

#include <string>
#include <vector>

#include "sdk/cty/value.h"

namespace sdk::schema {

// `planned` with the value at each of `paths` unknown. A path is a top-level name ("version"), or names
// through list blocks to a member of each of their elements ("status.conditions"). A block on the way that
// holds no element yet is planned unknown as a whole, since the update may fill it in; a null value stays.
cty::Value PlanChangedByUpdate(const cty::Value& planned, const std::vector<std::string>& paths);

}  // namespace sdk::schema
