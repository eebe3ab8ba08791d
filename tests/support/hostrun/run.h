// The host's whole run over several resources that refer to one another, as the real host makes it: every
// resource refreshed and planned first, in the order of its references, each reference taking the planned
// value of what it names (unknown where that is unknown); then, in the same order, each resource planned
// again with the new state of what it refers to (the final plan, held to the saved one) and applied.
//
// A reference is a string of the configuration: "${<name>.<dotted path>}" names the value at that path of
// the run's resource <name> ("${alloc.status.0.prefix}"). A string that is one reference and nothing else
// takes the value itself (null stays null); one that holds text around references takes their texts
// ("${web.instances.0.ip_address}/32"), and is unknown while any of them is. A path that leads through an
// unknown value is unknown; one that leads nowhere fails the run, as it fails the real host's ("Invalid
// index").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "tests/support/hostrun/host_run.h"

namespace hostrun {

// One resource of a run: its name in the configuration, its type, what is stored for it and its
// configuration, references unresolved.
struct RunResource {
  std::string name;
  std::string type;
  Object current;
  sdk::cty::Value config;
};

// Per resource, in the order the run was given them: its plan, and what its apply left (the prior object for
// a no-op).
struct RunOutcome {
  std::vector<Planned> plans;
  std::vector<Applied> applied;
};

// The plan walk alone. A plan or an apply that answers an error diagnostic ends the run with that error, as
// the host ends it: nothing that depends on it is planned or applied.
sdk::Result<std::vector<Planned>> PlanRun(Host& host, const std::vector<RunResource>& resources);

// The plan walk, then the apply walk.
sdk::Result<RunOutcome> ApplyRun(Host& host, const std::vector<RunResource>& resources);

// The value of a run's resource by name; null when the run has none of that name.
using ValueOf = std::function<const sdk::cty::Value*(std::string_view name)>;

// `config` with every reference resolved.
sdk::Result<sdk::cty::Value> Resolve(const sdk::cty::Value& config, const ValueOf& value_of);

}  // namespace hostrun
