// What a host check finds wrong with an answer: one text per problem in the host's wording, "<attribute
// path>: <what is wrong>" with the path as the host prints it (".network_interface[0].assignments").
#pragma once

#include <string>
#include <vector>

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"

namespace hostcheck {

using Problems = std::vector<std::string>;

// The findings of the checks on one answer. The host always fails a run on `errors`; `relaxed` (plan
// validity, consistency of the applied result with the plan) fail it only when the answer leaves
// legacy_type_system unset, and are logged as a warning otherwise.
struct Findings {
  Problems errors;
  Problems relaxed;
};

// How the host takes the findings on one answer: with legacy_type_system set the relaxed ones are only
// logged (tolerated); without it they fail the run as the others do.
struct Verdict {
  Problems errors;
  Problems tolerated;
};
Verdict Judge(const Findings& found, bool legacy_type_system);

// Adds one problem at `path` (the root when empty).
void Report(Problems& to, const sdk::cty::Path& path, std::string message);

// The value with every unknown's refinements dropped.
sdk::cty::Value Unrefined(const sdk::cty::Value& v);

}  // namespace hostcheck
