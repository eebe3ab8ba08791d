// The checks a host runs on each answer of the resource lifecycle, and the decisions it takes from a plan
// (which replacement paths count, which action follows). Each check says which of its findings the host
// relaxes for an answer that sets legacy_type_system (plan validity, consistency of the applied result) and
// which it never relaxes.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "tests/support/hostcheck/block.h"
#include "tests/support/hostcheck/problems.h"

namespace hostcheck {

// The value at `path` inside `v`; nothing when a step does not exist (a null object on the way, an index out
// of range, a missing key).
std::optional<sdk::cty::Value> ValueAt(const sdk::cty::Value& v, const sdk::cty::Path& path);

// A value that is to be a value of the block: its type conforms to the block's type.
Problems CheckConforms(const Block& block, const sdk::cty::Value& v);

// A PlanResourceChange answer. A planned value that does not conform is the only finding. Otherwise, for a
// non-null configuration: validity against prior and configuration (relaxed) and every replacement path
// present in the prior or the planned value (not checked on create). With `config` null (a destroy plan) the
// planned state must be null.
Findings CheckPlan(const Block& block, const sdk::cty::Value& prior, const sdk::cty::Value& config,
                   const sdk::cty::Value& planned, const std::vector<sdk::cty::Path>& requires_replace);

enum class Action { Create, Update, Replace, NoOp, Delete };
// The action as the host names it in messages ("Create", "Update", "DeleteThenCreate", "NoOp", "Delete").
std::string_view ActionName(Action a);

// The final plan made during apply against the plan saved before it: the same action (an update may become a
// no-op; a replacement, planned again after its delete, is a create) and a compatible value. Never relaxed.
Problems CheckFinalPlan(const Block& block, Action saved_action, const sdk::cty::Value& saved,
                        Action final_action, const sdk::cty::Value& final_plan);

// An ApplyResourceChange answer: conforming (else nothing more is judged) and wholly known. When neither the
// provider nor these checks found an error: compatible with the planned state (relaxed), then null exactly
// when the plan was a delete.
Findings CheckApplied(const Block& block, const sdk::cty::Value& planned, const sdk::cty::Value& new_state,
                      bool provider_failed);

// A ReadResource answer: conforming and wholly known; null means the object is gone.
Problems CheckRead(const Block& block, const sdk::cty::Value& state);

// The object a ReadResource answer is stored as: null LIST and SET blocks empty, unknown blocks replaced by
// placeholders with every leaf unknown, a null GROUP block its empty value, at every level.
sdk::cty::Value NormalizeRead(const Block& block, const sdk::cty::Value& state);

// The replacement paths the host keeps: those whose prior and planned values differ or cannot be compared
// yet. None on create.
std::vector<sdk::cty::Path> KeptReplacePaths(const sdk::cty::Value& prior, const sdk::cty::Value& planned,
                                             const std::vector<sdk::cty::Path>& requires_replace);

// The action the host takes for a plan.
Action ChooseAction(const sdk::cty::Value& prior, const sdk::cty::Value& planned,
                    const std::vector<sdk::cty::Path>& requires_replace);

}  // namespace hostcheck
