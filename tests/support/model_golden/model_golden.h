// A stable text description of a resource's schema as the provider declares it, for golden files: per key its
// kind, presence, flags, default, item limits, conflicts and hooks; nested blocks indented by two spaces. It
// shows what the host's schema cannot (defaults, force-new, conflicts, hooks).
#pragma once

#include <string>

#include "sdk/schema/schema.h"

namespace model_golden {

// One line per key, in key order; a block met before is written again only as "(the block of <first path>)":
//   name list of block required min=1 max=1 force-new sensitive default="tcp" conflicts=[a,b] validate
//   diff-suppress
std::string DescribeModel(const sdk::schema::SchemaMap& schema, int indent = 0);

}  // namespace model_golden
