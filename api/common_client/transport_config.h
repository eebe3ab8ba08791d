// Where a client root that makes its own REST runtime sends its requests, shared by the three API roots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/common_client/operation.h"

namespace common_client {

struct TransportConfig {
  std::string Host;
  std::string BasePath;
  std::vector<std::string> Schemes;
};

// The platform's public API gateway host, base path "/" and the scheme "https".
TransportConfig DefaultTransportConfig();

// A REST runtime of its own for the configuration's host, base path and schemes (the default configuration
// when absent), with the runtime's standard HTTP client: no bearer token. Sends nothing.
Transport NewRuntime(std::optional<TransportConfig> config);

}  // namespace common_client
