// A plain HTTPS client of the fake platform for the tests of its API libraries: each request carries a bearer
// token the platform accepts and travels over a transport that trusts the platform's test CA.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/platform/platform.h"

namespace sdk::http {
class CurlTransport;
}

namespace fake {

class PlatformClient {
 public:
  struct Answer {
    int status = 0;       // 0 when the request could not be sent
    nlohmann::json body;  // the decoded body; null when it was empty
    std::string error;    // why the request could not be sent
  };

  // Makes `platform` accept the token; `platform` must outlive the client.
  explicit PlatformClient(Platform& platform, std::string token = "platform-client-token");
  ~PlatformClient();

  // Sends `body` as JSON when it is not null.
  Answer Send(std::string method, const std::string& path, const nlohmann::json& body = nullptr) const;
  // Sends `body` as it is, JSON or not.
  Answer SendText(std::string method, const std::string& path, std::string body) const;

 private:
  Platform& platform_;
  std::string token_;
  std::shared_ptr<sdk::http::CurlTransport> transport_;
};

}  // namespace fake
