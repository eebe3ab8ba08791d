// The host's judgement of a planned value against the prior state and the configuration it was planned from.
// The host fails a plan on these problems only when the answer leaves legacy_type_system unset; otherwise it
// logs them (see Judge).
#pragma once

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"
#include "tests/support/hostcheck/problems.h"

namespace hostcheck {

// Every attribute must keep the configuration's value, or keep a non-null prior value where the configuration
// is set, unless it is computed and either not optional or left null by the configuration. Nested blocks keep
// the configuration's count, labels and known-ness. Refinements of unknowns are ignored.
Problems CheckPlanValid(const Block& block, const sdk::cty::Value& prior, const sdk::cty::Value& config,
                        const sdk::cty::Value& planned);

}  // namespace hostcheck
