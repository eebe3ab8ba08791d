// What every API client root shares: the settings a root built on its own REST runtime sends with, and that
// runtime.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/common_client/operation.h"

namespace common_client {

// Where a root built by an API's NewHTTPClientWithConfig sends its requests.
struct TransportConfig {
  std::string Host;
  std::string BasePath;
  std::vector<std::string> Schemes;
};

// The platform's public API gateway host, base path "/" and the scheme "https".
TransportConfig DefaultTransportConfig();

// A REST runtime for the configuration's host, base path and schemes (the default configuration when absent),
// with the runtime's standard HTTP client: no bearer token and none of the provider's transports.
Transport NewRuntime(std::optional<TransportConfig> config);

}  // namespace common_client
