// The client through which the tests of the fake platform's API libraries talk to it: JSON requests with a
// bearer token the platform accepts, over a transport that trusts the platform's test CA.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/http/curl_transport.h"
#include "tests/support/platform/platform.h"

namespace fake_test {

struct Answer {
  int status = 0;
  nlohmann::json body;  // null for an empty body
};

class JsonClient {
 public:
  JsonClient(fake::Platform& platform, std::string token) : platform_(platform), token_(std::move(token)) {
    platform_.AcceptToken(token_);
    transport_ = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = platform_.CAFile(), .ca_dir = {}});
  }

  // Sends `body` as JSON (none when null).
  Answer Send(std::string method, const std::string& path, const nlohmann::json& body = nullptr) {
    return SendText(std::move(method), path, body.is_null() ? std::string() : body.dump());
  }

  // Sends `body` as it is (none when empty), so that a test can send what is not JSON.
  Answer SendText(std::string method, const std::string& path, std::string body) {
    sdk::http::Request request;
    request.method = std::move(method);
    request.url = platform_.BaseURL() + path;
    request.headers.Set("Authorization", "Bearer " + token_);
    if (!body.empty()) {
      request.headers.Set("Content-Type", "application/json");
      request.body = std::move(body);
    }
    auto response = transport_->RoundTrip(std::move(request));
    EXPECT_TRUE(response) << response.error().message();
    if (!response) return {};
    return {response->status,
            response->body.empty() ? nlohmann::json() : nlohmann::json::parse(response->body)};
  }

 private:
  fake::Platform& platform_;
  std::string token_;
  std::shared_ptr<sdk::http::CurlTransport> transport_;
};

}  // namespace fake_test
