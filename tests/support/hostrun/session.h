// An end-to-end session against the fake platform: the plugin binary started as the host starts it (trusting
// the platform's test CA), its schemas announced, and a host run on it with the provider configured by client
// credentials for one stack on the platform.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/values.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/platform/platform.h"

namespace hostrun {

struct Session {
  std::unique_ptr<testhost::Plugin> plugin;
  testhost::AnnouncedSchema schema;
  std::unique_ptr<Host> host;

  // `log_level` is the host's TF_LOG (empty: unset). Fails on a plugin that does not start, a schema that
  // does not read, or a configuration with errors.
  static sdk::Result<Session> Start(const fake::Platform& platform, std::string_view stack,
                                    std::string log_level = "");
};

}  // namespace hostrun
