// Planning a resource change so that the host accepts the plan under its strict rules wherever they can be
// met: the host's proposal, each list element merged with its counterpart (the prior element it continues,
// not the one at its index); defaults where the configuration is silent; unknown where only the apply can
// tell; prior values where a difference is meaningless (an optional value unset on one side and zero on the
// other, or a difference a suppression hook ignores, each known value on its own); and the force-new paths
// that make it a replacement. Departures the host tolerates because every answer sets legacy_type_system:
// an optional + computed block that the configuration leaves out keeps its prior blocks, or is unknown where
// there are none yet (the platform fills it), and an optional + computed attribute configured as empty text
// or an empty list plans as if left out.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// Asks whether the difference at a flat key is to be ignored. `planned` is the whole planned object as it
// stands before any difference is ignored (what the hook's resource data sees as the new values).
using SuppressQuery = std::function<bool(const Schema& s, std::string_view key, std::string_view old_text,
                                         std::string_view new_text, const cty::Value& planned)>;

struct PlannedChange {
  cty::Value planned;
  std::vector<cty::Path> requires_replace;
  // Nothing changed: the answer is the prior state itself.
  bool unchanged = false;
};

// Plans the change from `prior` (null on create) to `proposed` for `config`. `schema` is the resource's
// schema and the values are of its implied type. A proposal of null (a destroy) plans null.
Result<PlannedChange> PlanChange(const SchemaMap& schema, const cty::Value& prior, const cty::Value& proposed,
                                 const cty::Value& config, const SuppressQuery& suppress);

}  // namespace sdk::schema
