// The host's proposal for a resource's new state: configuration merged with prior state, as the host sends it
// to PlanResourceChange in proposed_new_state.
#pragma once

#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"

namespace hostcheck {

// Both null: null. Otherwise, per attribute, a computed attribute the configuration leaves null keeps its
// prior value and every other attribute takes the configuration's (null included); nested blocks are merged
// with their prior counterparts by index (LIST), label (MAP) or equality on non-computed attributes (SET). A
// null prior is the block's empty value.
sdk::cty::Value ProposedNew(const Block& block, const sdk::cty::Value& prior, const sdk::cty::Value& config);

}  // namespace hostcheck
