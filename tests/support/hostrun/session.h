// The plugin binary started as a host starts it against the fake platform, with a host run on it configured
// for one stack of that platform and the client its token endpoint knows; and the reading of state values by
// path that end-to-end tests share.
#pragma once

#include <memory>
#include <string_view>

#include "sdk/base/error.h"
#include "tests/support/host/plugin.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/platform/platform.h"

namespace hostrun {

struct Session {
  std::unique_ptr<testhost::Plugin> plugin;
  std::unique_ptr<Host> host;
};

// The value at a dotted path of a state ("status.0.conditions.0.type"): attribute names, and element indexes
// of lists. Throws std::runtime_error naming the path when a step does not exist.
const sdk::cty::Value& At(const sdk::cty::Value& state, std::string_view path);

// Starts the plugin trusting the platform's test CA (and whatever else `options` sets), fetches its schema
// and configures the provider for `stack` at the platform's base URL; fails with the first step that fails.
sdk::Result<Session> StartSession(const fake::Platform& platform, std::string_view stack,
                                  testhost::Options options = {});

}  // namespace hostrun
