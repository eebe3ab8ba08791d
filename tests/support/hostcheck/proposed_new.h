// The host's proposal for a resource's new state: configuration merged with prior state, as the host sends it
// to PlanResourceChange in proposed_new_state.
#pragma once

#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"

namespace hostcheck {

// Both null: null. Otherwise, per attribute, a computed attribute the configuration leaves null keeps its
// prior value and every other attribute takes the configuration's (null included); nested blocks are merged
// with their prior counterparts by index (LIST), label (MAP) or, in a SET, with the first unused prior
// element that differs from the configuration's only in computed attributes the configuration leaves null
// (nested sets equal whole). A null prior is the block's empty value. A block the configuration leaves out is
// proposed empty: the host never carries prior blocks over, only the provider may.
sdk::cty::Value ProposedNew(const Block& block, const sdk::cty::Value& prior, const sdk::cty::Value& config);

}  // namespace hostcheck
