/*
 * Sends requests through the whole stack of transports to a fake platform and checks both ends:
 * what arrived there and what reached the debug log. The fixture owns the platform and its
 * workload route, Chain builds the client against it, and CapturedLog collects log lines as parsed
 * JSON. A CapturedLog has to be in place before the call whose lines it should catch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "sdk/http/client.h"
#include "sdk/http/curl_transport.h"
#include "sdk/http/logging_transport.h"
#include "sdk/http/user_agent_transport.h"
#include "sdk/log/log.h"
#include "sdk/oauth2/bearer_transport.h"
#include "sdk/oauth2/client_credentials.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace sdk::http;

// Log output is shared by the process, so the destructor resets it; otherwise later tests would
// write into a destroyed object. The callback holds this, so an instance must not be copied or
// moved while it is installed.
struct CapturedLog {
  std::vector<nlohmann::json> lines;
  CapturedLog() {
    sdk::log::SetOutput([this](std::string_view l) { lines.push_back(nlohmann::json::parse(l)); });
  }
  ~CapturedLog() { sdk::log::SetOutput(nullptr); }
};

// The authenticated client as the provider composes it: User-Agent, debug log, bearer token, libcurl.
struct Chain {
  // Built from the inside out; a request passes User-Agent, logging, bearer and then libcurl.
  // Logging sits outside bearer, so the token is not yet on the request when it is logged, and
  // inside User-Agent, so that header does show in the log.
  explicit Chain(const fake::Platform& platform, bool debug) {
    auto curl =
        std::make_shared<CurlTransport>(CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
    // The token source gets its own client directly on libcurl. Token requests therefore skip the
    // User-Agent, logging and bearer layers; going through bearer would need a token in order to
    // fetch one.
    auto source = sdk::oauth2::ClientCredentialsTokenSource({
        .client_id = std::string(fake::Platform::kClientID),
        .client_secret = std::string(fake::Platform::kClientSecret),
        .token_url = platform.TokenURL(),
        .client = std::make_shared<Client>(curl),
    });
    auto bearer = std::make_shared<sdk::oauth2::BearerTransport>(source, curl);
    auto logging = std::make_shared<LoggingTransport>("Corvellan", bearer, debug);
    auto ua = std::make_shared<UserAgentTransport>(
        logging, "1.9.0",
        UserAgentTransport::Product{"terraform-provider-corvellan", "0.1.0",
                                    "https://registry.terraform.io/providers/corvellan/corvellan"});
    client = std::make_unique<Client>(ua);
  }
  std::unique_ptr<Client> client;
};

class AuthenticatedChain : public ::testing::Test {
 protected:
  AuthenticatedChain() {
    // The answer hides secrets in a nested env value, a top-level field and an array element, next
    // to an accessKey that must stay readable.
    platform.Route("POST", "/workload/v1/stacks/{stack_id}/workloads", [](const fake::Request&) {
      return fake::Reply::Json(
          200,
          R"({"workload":{"id":"w-1","spec":{"containers":{"web":{"env":{"DB":{"secretValue":"s3cr3t-env"}}}}}},)"
          R"("initialPassword":"pa55-init","credentials":[{"accessKey":"AK","secretKey":"sk-answer"}]})");
    });
  }
  Request Create() const {
    Request r;
    r.method = "POST";
    r.url = platform.BaseURL() + "/workload/v1/stacks/s-1/workloads";
    r.headers.Set("Content-Type", "application/json");
    // The chain has to overwrite this value; the platform must see the composed User-Agent
    // instead.
    r.headers.Set("User-Agent", "replaced");
    r.body = R"({"workload":{"spec":{"images":{"pullCredentials":{"username":"u","password":"hunter2"}}}}})";
    return r;
  }
  fake::Platform platform;
};

TEST_F(AuthenticatedChain, EveryRequestCarriesUserAgentAndTokenButTheTokenRequestNeither) {
  Chain chain(platform, false);
  auto answer = chain.client->Do(Create());
  ASSERT_TRUE(answer) << answer.error().message();
  ASSERT_EQ(answer->status, 200);

  auto api = platform.Requests("/workload/v1/stacks/s-1/workloads");
  ASSERT_EQ(api.size(), 1u);
  EXPECT_EQ(*api[0].Header("User-Agent"),
            "HashiCorp Terraform/1.9.0 (+https://www.terraform.io) terraform-provider-corvellan/0.1.0 "
            "(+https://registry.terraform.io/providers/corvellan/corvellan)");
  EXPECT_TRUE(api[0].Header("Authorization")->starts_with("Bearer tok-1-"));

  auto token = platform.Requests(fake::Platform::kTokenPath);
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].method, "POST");
  const std::string body = "client_id=test-client&client_secret=test-secret&grant_type=client_credentials";
  EXPECT_EQ(token[0].body, body);
  fake::Fields headers = token[0].headers;
  // Header order is not under test, so the list is sorted. Comparing the complete list also proves
  // that neither User-Agent nor Authorization was sent.
  std::ranges::sort(headers);
  EXPECT_EQ(headers, (fake::Fields{{"Content-Length", std::to_string(body.size())},
                                   {"Content-Type", "application/x-www-form-urlencoded"},
                                   {"Host", platform.Host()}}));
}

TEST_F(AuthenticatedChain, DebugLogShowsTheExchangeWithoutSecrets) {
  CapturedLog log;
  Chain chain(platform, true);
  ASSERT_TRUE(chain.client->Do(Create()));

  // One line for the request and one for the response; the token exchange adds none because its
  // client bypasses the logging layer.
  ASSERT_EQ(log.lines.size(), 2u);
  std::string request = log.lines[0]["@message"], response = log.lines[1]["@message"];
  EXPECT_EQ(log.lines[0]["@level"], "debug");
  EXPECT_EQ(log.lines[1]["@level"], "debug");
  EXPECT_TRUE(
      request.starts_with("Corvellan API request:\nPOST /workload/v1/stacks/s-1/workloads HTTP/1.1\n"))
      << request;
  EXPECT_NE(request.find("User-Agent: HashiCorp Terraform/1.9.0"), std::string::npos);
  EXPECT_NE(request.find("\"username\": \"u\""), std::string::npos) << "body not pretty-printed:\n"
                                                                    << request;
  EXPECT_TRUE(response.starts_with("Corvellan API response:\nHTTP/1.1 200 OK\n")) << response;
  EXPECT_NE(response.find("\"accessKey\": \"AK\""), std::string::npos) << response;

  std::string all = request + response;
  // "tok-" and "Authorization" are absent because bearer works below the logger, and "test-secret"
  // because it travels in the unlogged token request. The others are in the logged bodies and have
  // to be masked.
  for (std::string_view secret :
       {"tok-", "Authorization", "hunter2", "s3cr3t-env", "pa55-init", "sk-answer", "test-secret"}) {
    EXPECT_EQ(all.find(secret), std::string::npos) << secret << " reached the log:\n" << all;
  }
  EXPECT_NE(all.find("\"password\": \"********\""), std::string::npos);
  EXPECT_NE(all.find("\"secretKey\": \"********\""), std::string::npos);
}

TEST_F(AuthenticatedChain, QuietWhenTheHostLevelIsAboveDebug) {
  CapturedLog log;
  // With debug off the logging layer is still in the chain but must write nothing, even though an
  // output is installed.
  Chain chain(platform, false);
  ASSERT_TRUE(chain.client->Do(Create()));
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
