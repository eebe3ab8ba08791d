// What a host check finds wrong with an answer: one text per problem, "<attribute path>: <what is wrong>".
#pragma once

#include <string>
#include <vector>

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"

namespace hostcheck {

using Problems = std::vector<std::string>;

// Adds one problem at `path` (the root when empty).
void Report(Problems& to, const sdk::cty::Path& path, std::string message);

// The value with every unknown's refinements dropped.
sdk::cty::Value Unrefined(const sdk::cty::Value& v);

}  // namespace hostcheck
