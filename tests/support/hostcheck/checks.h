// The checks a host runs on each answer of the resource lifecycle, in their strict form, and the decisions it
// takes from a plan (which replacement paths count, which action follows).
#pragma once

#include <optional>
#include <vector>

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"
#include "tests/support/hostcheck/problems.h"

namespace hostcheck {

// The value at `path` inside `v`; nothing when a step does not exist (a null object on the way, an index out
// of range, a missing key).
std::optional<sdk::cty::Value> ValueAt(const sdk::cty::Value& v, const sdk::cty::Path& path);

// A PlanResourceChange answer for a non-null configuration: conforming, valid against prior and
// configuration, and every replacement path present in the prior or the planned value (not checked on
// create). With `config` null (a destroy plan) the planned state must be null.
Problems CheckPlan(const Block& block, const sdk::cty::Value& prior, const sdk::cty::Value& config,
                   const sdk::cty::Value& planned, const std::vector<sdk::cty::Path>& requires_replace);

// The final plan made during apply against the plan saved before it.
Problems CheckFinalPlan(const Block& block, const sdk::cty::Value& saved, const sdk::cty::Value& final_plan);

// An ApplyResourceChange answer: conforming and wholly known always; and, when
// the provider reported no error, null exactly when the plan was a delete and compatible with the planned
// state.
Problems CheckApplied(const Block& block, const sdk::cty::Value& planned, const sdk::cty::Value& new_state,
                      bool provider_failed);

// A state the provider hands over to be stored (ReadResource, UpgradeResourceState, ImportResourceState):
// conforming and wholly known. A null state passes only where `may_be_null`.
Problems CheckStored(const Block& block, const sdk::cty::Value& state, bool may_be_null);

enum class Action { Create, Update, Replace, NoOp, Delete };

// The replacement paths the host keeps: those whose prior and planned values differ or cannot be compared
// yet. None on create.
std::vector<sdk::cty::Path> KeptReplacePaths(const sdk::cty::Value& prior, const sdk::cty::Value& planned,
                                             const std::vector<sdk::cty::Path>& requires_replace);

// The action the host takes for a plan.
Action ChooseAction(const sdk::cty::Value& prior, const sdk::cty::Value& planned,
                    const std::vector<sdk::cty::Path>& requires_replace);

}  // namespace hostcheck
