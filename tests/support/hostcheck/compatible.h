// The host's judgement of a value against the one planned before it: the final plan against the saved plan
// during apply (never relaxed), and the applied state against the planned state (only logged when the apply
// answer sets legacy_type_system). Known planned values must stay exactly as planned; unknown ones may become
// anything of their type that keeps their refinements.
#pragma once

#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"
#include "tests/support/hostcheck/problems.h"

namespace hostcheck {

Problems CheckCompatible(const Block& block, const sdk::cty::Value& planned, const sdk::cty::Value& actual);

// Whether a known value satisfies the refinements of an unknown placeholder.
bool SatisfiesRefinements(const sdk::cty::Refinements& r, const sdk::cty::Value& actual);

}  // namespace hostcheck
