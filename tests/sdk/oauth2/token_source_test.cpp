/*
 * Runs token sources against a fake platform over real curl transports and checks both what the
 * API request carried and how often a token was fetched. A request goes through a bearer
 * transport, which asks its source for a token; a client-credentials source gets one from the
 * platform's token endpoint, while a static source already holds it. The tests steer the endpoint
 * by delay, lifetime or a scripted reply, then read the platform's recorded requests. When no
 * usable token can be had, the error must say why and the API request must not go out.
 */
#include <gtest/gtest.h>

#include <barrier>
#include <set>
#include <thread>

#include "sdk/http/client.h"
#include "sdk/http/curl_transport.h"
#include "sdk/oauth2/bearer_transport.h"
#include "sdk/oauth2/client_credentials.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace std::chrono_literals;
using sdk::oauth2::BearerTransport;
using sdk::oauth2::ClientCredentials;
using sdk::oauth2::ClientCredentialsTokenSource;
using sdk::oauth2::RetrieveError;
using sdk::oauth2::TokenSourcePtr;

// Matches the route the fixture registers, with `s-1` as the stack id; the same string selects the
// recorded API requests, leaving token fetches out.
constexpr std::string_view kPath = "/workload/v1/stacks/s-1/workloads";

class TokenSources : public ::testing::Test {
 protected:
  // The CA file comes from the platform, so curl trusts the certificate authority this platform
  // names.
  TokenSources()
      : curl(std::make_shared<sdk::http::CurlTransport>(
            sdk::http::CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}})) {
    platform.Route("GET", "/workload/v1/stacks/{stack_id}/workloads",
                   [](const fake::Request&) { return fake::Reply::Json(200, R"({"workloads":[]})"); });
  }

  // Each call builds a separate source with no token yet, so a test that wants reuse must keep the
  // returned pointer. The source's own client sits directly on curl, without the bearer transport:
  // fetching a token must not itself require one.
  TokenSourcePtr Credentials(std::string id = std::string(fake::Platform::kClientID),
                             std::string secret = std::string(fake::Platform::kClientSecret)) {
    return ClientCredentialsTokenSource(ClientCredentials{
        .client_id = std::move(id),
        .client_secret = std::move(secret),
        .token_url = platform.TokenURL(),
        .client = std::make_shared<sdk::http::Client>(curl),
        .expiry_margin = 10s,
    });
  }

  // The client and bearer transport are built anew for each call, so a token shared by two calls
  // comes from the source passed in. The timeout belongs to the API request, and waiting for the
  // token counts against it.
  sdk::Result<sdk::http::Response> Get(const TokenSourcePtr& source,
                                       std::chrono::nanoseconds timeout = sdk::http::kDefaultClientTimeout) {
    sdk::http::Client client(std::make_shared<BearerTransport>(source, curl), timeout);
    sdk::http::Request r;
    r.url = platform.BaseURL() + std::string(kPath);
    return client.Do(std::move(r));
  }

  // Must stay declared before `curl`: members are initialised in declaration order, and the
  // constructor reads the platform's CA file to build the transport.
  fake::Platform platform;
  std::shared_ptr<sdk::http::CurlTransport> curl;
};

TEST_F(TokenSources, ConcurrentFirstRequestsShareOneFetch) {
  // Holds the first fetch open long enough for the other threads to arrive while no token exists
  // yet.
  platform.SetTokenDelay(200ms);
  auto source = Credentials();
  constexpr int kThreads = 16;
  // Releases all 16 threads together; started one by one, the early ones could finish before the
  // late ones ask.
  std::barrier start(kThreads);
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      auto answer = Get(source);
      if (answer && answer->status == 200) ++ok;
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok, kThreads);
  EXPECT_EQ(platform.TokenFetches(), 1u);
  // A set folds equal headers together, so a size of one means all the requests carried the same
  // token.
  std::set<std::string> auth;
  for (const auto& r : platform.Requests(kPath)) auth.insert(*r.Header("Authorization"));
  ASSERT_EQ(auth.size(), 1u);
  EXPECT_TRUE(auth.begin()->starts_with("Bearer tok-1-"));
}

TEST_F(TokenSources, TokenIsReusedUntilItExpires) {
  auto lasting = Credentials();
  ASSERT_TRUE(Get(lasting));
  ASSERT_TRUE(Get(lasting));
  EXPECT_EQ(platform.TokenFetches(), 1u);

  // A lifetime inside the expiry margin counts as expired at once: every request fetches anew.
  platform.ClearRequests();
  // One second is less than the 10s margin set in `Credentials`.
  platform.SetTokenLifetime(1s);
  auto brief = Credentials();
  ASSERT_TRUE(Get(brief));
  ASSERT_TRUE(Get(brief));
  auto api = platform.Requests(kPath);
  // Clearing the requests also restarts the fetch count: the two here are both from `brief`,
  // without the earlier one from `lasting`.
  ASSERT_EQ(platform.TokenFetches(), 2u);
  ASSERT_EQ(api.size(), 2u);
  EXPECT_NE(*api[0].Header("Authorization"), *api[1].Header("Authorization"));
}

TEST_F(TokenSources, LifetimesBeyondTheClockLastRatherThanExpire) {
  // The scripted replies below hand out this token, so the platform has to be told to accept it on
  // the API route.
  platform.AcceptToken("long-token");
  // The second entry carries its own quotes and so reaches the source as a JSON string. 9223372037
  // seconds are 9223372037000000000 nanoseconds, just above the signed 64-bit maximum of
  // 9223372036854775807; an overflow there would turn a very long lifetime into one already past.
  for (std::string lifetime : {"1e300", "\"1e300\"", "9223372037"}) {
    platform.ClearRequests();
    platform.Script("POST", std::string(fake::Platform::kTokenPath),
                    fake::Reply::Json(200, R"({"access_token":"long-token","expires_in":)" + lifetime + "}"));
    auto source = Credentials();
    ASSERT_TRUE(Get(source)) << lifetime;
    ASSERT_TRUE(Get(source)) << lifetime;
    EXPECT_EQ(platform.TokenFetches(), 1u) << lifetime;
  }
}

TEST_F(TokenSources, RefusalsKeepTheEndpointStatus) {
  struct Case {
    std::string id, secret;
    int status;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"test-client", "wrong-secret", 401, "cannot fetch token: 401 Unauthorized (invalid_client)"},
      {"nobody", "test-secret", 404, "cannot fetch token: 404 Not Found (invalid_client)"},
  };
  for (const auto& c : cases) {
    platform.ClearRequests();
    auto answer = Get(Credentials(c.id, c.secret));
    ASSERT_FALSE(answer);
    const sdk::Error& e = answer.error();
    // The outer part names the API request the caller made, although the call that failed was the
    // one to the token endpoint.
    EXPECT_EQ(e.message(), "GET \"" + platform.BaseURL() + std::string(kPath) + "\": " + c.text);
    // The request's error wraps the token error directly, which carries the endpoint's answer.
    ASSERT_NE(e.cause(), nullptr);
    ASSERT_NE(e.cause()->Find<RetrieveError>(), nullptr);
    EXPECT_EQ(e.cause()->Find<RetrieveError>()->response.status, c.status);
    // The message may quote parts of the endpoint's answer, but not the secret that was sent.
    EXPECT_EQ(e.message().find(c.secret), std::string::npos);
    EXPECT_TRUE(platform.Requests(kPath).empty()) << "the API request went out without a token";
  }
}

// A refusal says what the answer says of it: its reason phrase or, where the status line has none (HTTP/2,
// some proxies), the answer's description or its own text.
TEST_F(TokenSources, RefusalsWithoutAReasonPhraseCarryTheAnswersText) {
  struct Case {
    // An empty string sends a status line without a phrase; `nullopt` leaves the usual phrase for
    // the status, as the last case shows.
    std::optional<std::string> reason;
    std::string body, text;
  };
  // An error description wins over the raw body, with the error code following in parentheses.
  // Line breaks at the end of a plain body are trimmed, and an empty body leaves just the number.
  // In the last case the phrase is present, so the body is not quoted.
  const std::vector<Case> cases = {
      {"", "token service down\r\n", "cannot fetch token: 500 token service down"},
      {"", R"({"error":"server_error","error_description":"try later"})",
       "cannot fetch token: 500 try later (server_error)"},
      {"", R"({"error":"server_error"})", "cannot fetch token: 500 (server_error)"},
      {"", "", "cannot fetch token: 500"},
      // An answer that echoes the request's secret shows it masked.
      {"", R"({"client_secret":"s3cr3t","hint":"bad client"})",
       R"(cannot fetch token: 500 {"client_secret":"********","hint":"bad client"})"},
      {std::nullopt, "token service down", "cannot fetch token: 500 Internal Server Error"},
  };
  for (const auto& c : cases) {
    fake::Reply reply = fake::Reply::Json(500, c.body);
    reply.reason = c.reason;
    platform.Script("POST", std::string(fake::Platform::kTokenPath), reply);
    auto answer = Get(Credentials());
    ASSERT_FALSE(answer) << c.body;
    EXPECT_EQ(answer.error().message(), "GET \"" + platform.BaseURL() + std::string(kPath) + "\": " + c.text);
  }
}

// A token endpoint that stalls past the request's limit: the error says the token could not be fetched, not
// only that the request ran out of time.
TEST_F(TokenSources, AStalledTokenEndpointIsNamedInTheTimeOut) {
  fake::Reply stalled = fake::Reply::Json(200, R"({"access_token":"late"})");
  stalled.delay = 2s;
  platform.Script("POST", std::string(fake::Platform::kTokenPath), stalled);
  // The 200ms limit is given to the API request alone, yet it has to cut short the token fetch,
  // whose reply takes 2s.
  auto answer = Get(Credentials(), 200ms);
  ASSERT_FALSE(answer);
  const std::string& text = answer.error().message();
  // Two requests are nested in the text: the API GET, then the token POST that stalled. What
  // follows the second URL is left open, so the wording of the timeout itself is not pinned.
  EXPECT_TRUE(text.starts_with("GET \"" + platform.BaseURL() + std::string(kPath) + "\": cannot fetch token: POST \"" +
                               platform.TokenURL() + "\": "))
      << text;
  EXPECT_TRUE(platform.Requests(kPath).empty());
}

TEST_F(TokenSources, UnusableTokenAnswersAreErrors) {
  struct Case {
    std::string body, text;
  };
  // C++ number parsers commonly accept "nan" and "inf", so text that parses is not enough: a
  // lifetime must also be finite. Numeric text as such is allowed, as the quoted "1e300" above
  // shows.
  const std::vector<Case> cases = {
      {"{}", "cannot fetch token: the answer has no access_token"},
      {"<html>", "cannot fetch token: the answer is not a JSON object"},
      {"", "cannot fetch token: the answer is not a JSON object"},
      {R"({"access_token":"t","expires_in":"soon"})", "cannot fetch token: expires_in is not a number"},
      {R"({"access_token":"t","expires_in":"nan"})", "cannot fetch token: expires_in is not a number"},
      {R"({"access_token":"t","expires_in":"inf"})", "cannot fetch token: expires_in is not a number"},
  };
  for (const auto& c : cases) {
    platform.Script("POST", std::string(fake::Platform::kTokenPath), fake::Reply::Json(200, c.body));
    auto answer = Get(Credentials());
    ASSERT_FALSE(answer) << c.body;
    // Compares the end only, because the message opens with the API request's method and URL.
    EXPECT_TRUE(answer.error().message().ends_with(c.text)) << answer.error().message();
  }
}

TEST_F(TokenSources, StaticTokenIsSentAsBearerAndALineBreakIsRefused) {
  platform.AcceptToken("static-token");
  auto answer =
      Get(sdk::oauth2::StaticTokenSource({.access_token = "static-token", .token_type = "", .expiry = {}}));
  ASSERT_TRUE(answer) << answer.error().message();
  EXPECT_EQ(answer->status, 200);
  // The token type was left empty, and the header still says `Bearer`.
  EXPECT_EQ(*platform.Requests(kPath).at(0).Header("Authorization"), "Bearer static-token");

  // A token read from a file with its final line break: refused before anything is sent.
  platform.ClearRequests();
  auto refused =
      Get(sdk::oauth2::StaticTokenSource({.access_token = "static-token\n", .token_type = "", .expiry = {}}));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message().find("invalid header value for \"Authorization\""), std::string::npos);
  // The error names the header but must not repeat its value, which is the token.
  EXPECT_EQ(refused.error().message().find("static-token"), std::string::npos);
  // Called without a path, this covers requests to any route, not just the API one.
  EXPECT_TRUE(platform.Requests().empty());
}

}  // namespace
