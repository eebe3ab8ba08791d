// The REST runtime: turns operation records into HTTPS requests on one host and answers into reader input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/http/client.h"
#include "sdk/rest/operation.h"

namespace sdk::rest {

// SWAGGER_DEBUG, then DEBUG: on when either holds anything but "", "false" or "0".
bool DebugFromEnvironment();

class Runtime final : public ClientTransport {
 public:
  struct Config {
    std::string host;  // "api.example.com" or "127.0.0.1:8443"
    std::string base_path = "/";
    std::vector<std::string> schemes = {"https"};
    std::shared_ptr<const http::Client> client;  // null: a client on the standard transport
    bool debug = DebugFromEnvironment();         // dumps every request and answer to stderr
  };

  explicit Runtime(Config config);

  Result<Answer> Send(const Operation& operation) const override;

  const Config& config() const { return config_; }

 private:
  Config config_;
  Context base_;
};

}  // namespace sdk::rest
