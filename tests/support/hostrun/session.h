// The start of an end-to-end run: the plugin binary of this build, trusting a test platform's CA and keeping
// its requests on the loopback, and a host holding the schema the plugin announced.
#pragma once

#include <memory>
#include <string>

#include "sdk/base/error.h"
#include "tests/support/host/plugin.h"
#include "tests/support/hostrun/host_run.h"

namespace hostrun {

struct Session {
  std::unique_ptr<testhost::Plugin> plugin;
  std::unique_ptr<Host> host;
};

// `ca_file` is the platform's CA; `log_level` the TF_LOG of the plugin (empty leaves it unset).
sdk::Result<Session> StartSession(const std::string& ca_file, const std::string& log_level = "");

}  // namespace hostrun
