// The REST runtime: turns operation records into HTTPS requests on one host and answers into reader input.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/http/client.h"
#include "sdk/rest/operation.h"

namespace sdk::rest {

// The path of a request: the base path joined with the pattern, each "{name}" replaced by its bound value
// escaped as one segment. The result is never normalised: empty segments and escaped dots stay as they are.
std::string ExpandPath(std::string_view base, std::string_view pattern,
                       const std::map<std::string, std::string>& params);
// The query of a request: every bound value form-encoded, the keys in sorted order.
std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& query);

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
