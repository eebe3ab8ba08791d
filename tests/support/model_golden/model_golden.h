// A stable text description of a resource's schema as the provider declares it, for golden files: one row per
// attribute path with its kind, presence, flags, default, item limits, conflicts and hooks. It shows what the
// host's schema cannot (defaults, force-new, conflicts, hooks).
#pragma once

#include <string>

#include "sdk/schema/schema.h"

namespace model_golden {

// One row per attribute path, in key order, every nested block written out in full, the paths padded to one
// column; a collection's element schema, when something is declared on it, ends its row:
//   egress.to.ip_block           list of block optional
//   egress.to.ip_block.cidr      string required validate
//   egress.to.ip_block.except    list of string optional; element validate
// Flags in order: required optional computed min=N max=N force-new sensitive default=<value> default-func
// conflicts=[a,b] validate diff-suppress.
std::string DescribeModel(const sdk::schema::SchemaMap& schema);

}  // namespace model_golden
