/*
 * Sends requests through the curl transport, directly or under a client, over TLS to a fake
 * platform. A test sets up routes or one-off scripted replies, sends, then checks both the answer
 * and what the platform logged: requests, their headers and the connection that carried them.
 * Tests that call RoundTrip look at the bare transport, while those using Client look at time
 * limits, cancellation, resending and the method and URL put in front of an error. The log
 * accumulates within a test, so a test that counts requests after earlier traffic clears it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "sdk/http/client.h"
#include "sdk/http/curl_transport.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace std::chrono_literals;
using sdk::http::Client;
using sdk::http::CurlTransport;
using sdk::http::Request;

// gtest constructs this fixture anew for each test, so routes, scripted replies and logged
// requests do not carry over.
class Transport : public ::testing::Test {
 protected:
  Transport() {
    // The requests built here carry no token, so the platform has to answer without one.
    platform.RequireAuth(false);
    platform.Route("GET", "/echo", [](const fake::Request& r) { return fake::Reply::Json(200, r.body); });
    platform.Route("POST", "/echo", [](const fake::Request& r) { return fake::Reply::Json(201, r.body); });
  }
  // Builds a new transport per call, so a test about connection reuse must hold on to one.
  std::shared_ptr<CurlTransport> Trusting() {
    return std::make_shared<CurlTransport>(
        CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
  }
  // The path is appended without escaping, which lets a malformed URL such as "/echo x" reach the
  // transport.
  Request Make(std::string method, std::string path, std::string body = "") {
    Request r;
    r.method = std::move(method);
    r.url = platform.BaseURL() + path;
    r.body = std::move(body);
    return r;
  }
  fake::Platform platform;
};

TEST_F(Transport, SendsExactlyTheRequestAndReusesTheConnection) {
  auto transport = Trusting();
  // This body is seven bytes long, hence the Content-Length of 7 expected below.
  Request post = Make("POST", "/echo", R"({"a":1})");
  post.headers.Set("Content-Type", "application/json");
  // libcurl drops a header written as "Name:" with nothing after it, so an empty value needs its
  // own check.
  post.headers.Set("X-Empty", "");
  auto answer = transport->RoundTrip(post);
  ASSERT_TRUE(answer) << answer.error().message();
  EXPECT_EQ(answer->status, 201);
  EXPECT_EQ(answer->reason, "Created");
  EXPECT_EQ(answer->body, R"({"a":1})");
  ASSERT_NE(answer->headers.Get("content-type"), nullptr);
  EXPECT_EQ(*answer->headers.Get("content-type"), "application/json");

  ASSERT_TRUE(transport->RoundTrip(Make("GET", "/echo")));
  // No route matches this path, yet the round trip counts as a success: an HTTP error status is
  // still an answer.
  ASSERT_TRUE(transport->RoundTrip(Make("DELETE", "/nowhere")));

  auto seen = platform.Requests();
  ASSERT_EQ(seen.size(), 3u);
  // Only what the request names, plus Host and Content-Length: libcurl adds no Accept, Expect or User-Agent.
  fake::Fields expected = {{"Host", platform.Host()},
                           {"Content-Type", "application/json"},
                           {"X-Empty", ""},
                           {"Content-Length", "7"}};
  // Sorting both sides leaves header order out of the comparison, while an extra or missing header
  // still fails it.
  std::ranges::sort(expected);
  auto got = seen[0].headers;
  std::ranges::sort(got);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(seen[1].Header("Content-Length"), nullptr);
  EXPECT_EQ(seen[1].Header("Accept"), nullptr);
  EXPECT_EQ(seen[2].method, "DELETE");
  EXPECT_EQ(seen[0].connection, seen[2].connection) << "keep-alive connection not reused";
}

TEST_F(Transport, VerifiesThePeerAgainstTheTrustStore) {
  // The system's store does not know the test CA: the handshake fails and nothing is sent.
  auto untrusting = std::make_shared<CurlTransport>(
      CurlTransport::Options{.ca_file = "/etc/ssl/certs/ca-certificates.crt", .ca_dir = "/etc/ssl/certs"});
  auto refused = untrusting->RoundTrip(Make("GET", "/echo"));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message().find("certificate"), std::string::npos) << refused.error().message();
  EXPECT_TRUE(platform.Requests().empty());

  // SSL_CERT_FILE names the file a default-built transport trusts.
  platform.TrustTestCA();
  // With no options passed, trust in the test CA can come only from the environment.
  auto trusting = std::make_shared<CurlTransport>();
  auto ok = trusting->RoundTrip(Make("GET", "/echo"));
  EXPECT_TRUE(ok) << ok.error().message();
}

TEST_F(Transport, DoesNotFollowRedirects) {
  platform.Route("GET", "/moved", [&](const fake::Request&) {
    fake::Reply r;
    r.status = 302;
    r.headers = {{"Location", platform.BaseURL() + "/echo"}};
    return r;
  });
  auto answer = Trusting()->RoundTrip(Make("GET", "/moved"));
  ASSERT_TRUE(answer) << answer.error().message();
  // /echo is a working route, so following the redirect would show up as a 200 and a second logged
  // request.
  EXPECT_EQ(answer->status, 302);
  EXPECT_EQ(platform.Requests().size(), 1u);
}

TEST_F(Transport, RefusesRequestsThatWouldChangeMeaningOnTheWire) {
  struct Case {
    std::string name, value, url_suffix, method, want;
  };
  // The explicit length 3 keeps the NUL byte inside the X-Token value; the bare literal would end
  // at "a".
  const std::vector<Case> cases = {
      {"Authorization", "Bearer abc\r\nX-Evil: 1", "/echo", "GET",
       "invalid header value for \"Authorization\""},
      {"Authorization", "Bearer abc\n", "/echo", "GET", "invalid header value for \"Authorization\""},
      {"X-Token", std::string("a\0b", 3), "/echo", "GET", "invalid header value for \"X-Token\""},
      {"Bad Name", "v", "/echo", "GET", "invalid header name \"Bad Name\""},
      {"X-Ok", "v", "/echo x", "GET", "invalid url"},
      {"X-Ok", "v", "/echo", "GET /x", "invalid method"},
  };
  auto transport = Trusting();
  for (const auto& c : cases) {
    Request r = Make(c.method, c.url_suffix);
    r.headers.Add(c.name, c.value);
    auto answer = transport->RoundTrip(r);
    ASSERT_FALSE(answer) << c.want;
    EXPECT_NE(answer.error().message().find(c.want), std::string::npos) << answer.error().message();
    // Both Authorization values contain "abc": the error may name the header but must not quote
    // its value.
    EXPECT_EQ(answer.error().message().find("abc"), std::string::npos) << "value leaked into the error";
  }
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(Transport, ClientLimitCoversHeadersAndBody) {
  fake::Reply late = fake::Reply::Json(200, R"({"late":true})");
  late.delay = 10s;
  fake::Reply stalled = fake::Reply::Json(200, R"({"stalled":"in the middle of the body"})");
  stalled.body_delay = 10s;
  for (const fake::Reply& reply : {late, stalled}) {
    platform.Script("GET", "/echo", reply);
    Client client(Trusting(), 300ms);
    auto start = std::chrono::steady_clock::now();
    auto answer = client.Do(Make("GET", "/echo"));
    ASSERT_FALSE(answer);
    // The 5s bound lies between the 300ms limit and the 10s delay, so a slow machine passes but
    // waiting for the reply fails.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "not cut at the limit";
    EXPECT_EQ(answer.error().message(),
              "GET \"" + platform.BaseURL() + "/echo\": client timeout of 300ms exceeded");
    // The typed detail lets a caller recognise a timeout without parsing the message.
    ASSERT_NE(answer.error().Find<sdk::ContextDoneDetail>(), nullptr);
    EXPECT_TRUE(answer.error().Find<sdk::ContextDoneDetail>()->deadline_exceeded);
  }
}

TEST_F(Transport, CancelledContextAbortsTheTransfer) {
  fake::Reply late = fake::Reply::Json(200, "{}");
  late.delay = 10s;
  platform.Script("GET", "/echo", late);
  Client client(Trusting());
  Request r = Make("GET", "/echo");
  r.context = sdk::Context().WithCancel();
  // The thread holds its own copy of the context, and cancelling through that copy must reach the
  // request.
  std::thread canceller([ctx = r.context] {
    std::this_thread::sleep_for(100ms);
    ctx.Cancel();
  });
  auto start = std::chrono::steady_clock::now();
  auto answer = client.Do(r);
  // Joined before the first ASSERT, because a failing ASSERT returns at once and destroying a
  // joinable std::thread terminates the process.
  canceller.join();
  ASSERT_FALSE(answer);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(answer.error().message(), "GET \"" + platform.BaseURL() + "/echo\": context canceled");

  // A context that is done already sends nothing.
  platform.ClearRequests();
  // r still carries the cancelled context.
  EXPECT_FALSE(client.Do(r));
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(Transport, DroppedConnectionIsAnError) {
  fake::Reply drop;
  drop.drop = true;
  platform.Script("GET", "/echo", drop);
  Client client(Trusting());
  auto answer = client.Do(Make("GET", "/echo"));
  ASSERT_FALSE(answer);
  EXPECT_TRUE(answer.error().message().starts_with("GET \"" + platform.BaseURL() + "/echo\": "));
  // The pool recovers: the next request works on a fresh connection.
  EXPECT_TRUE(client.Do(Make("GET", "/echo")));
}

// The platform takes a request on a reused connection and closes it without answering. libcurl would send
// the request again on a fresh connection, unseen; a write may already have taken effect, so it fails with
// the transport's error instead, and only a read goes again.
TEST_F(Transport, AWriteIsNeverSentTwiceAReadIsSentAgain) {
  // The fixture routes just GET and POST; with these routes a write sent again would succeed and
  // be noticed.
  for (const char* method : {"PUT", "PATCH", "DELETE"}) {
    platform.Route(method, "/echo", [](const fake::Request& r) { return fake::Reply::Json(200, r.body); });
  }
  fake::Reply drop;
  drop.drop = true;
  for (const std::string method : {"POST", "PUT", "PATCH", "DELETE", "GET"}) {
    SCOPED_TRACE(method);
    // A new client per method keeps connections of the previous round out of this one.
    Client client(Trusting());
    ASSERT_TRUE(client.Do(Make("GET", "/echo")));  // opens the connection the next request reuses
    // Read before the log is cleared, since this is the id the dropped request is compared with.
    const auto reused = platform.Requests("/echo").back().connection;
    platform.ClearRequests();
    // The drop applies to one request, so a second attempt gets the normal echo reply.
    platform.Script(method, "/echo", drop);
    auto answer = client.Do(Make(method, "/echo", method == "GET" || method == "DELETE" ? "" : "{}"));
    auto seen = platform.Requests("/echo");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].connection, reused);
    if (method == "GET") {
      ASSERT_TRUE(answer) << answer.error().message();
      EXPECT_EQ(answer->status, 200);
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_NE(seen[0].connection, seen[1].connection);
    } else {
      ASSERT_FALSE(answer);
      EXPECT_EQ(answer.error().message(),
                method + " \"" + platform.BaseURL() + "/echo\": the connection failed before any answer arrived; " +
                    method + " is not sent twice");
      EXPECT_EQ(seen.size(), 1u);
    }
  }
}

TEST_F(Transport, ConcurrentRequestsShareThePool) {
  auto transport = Trusting();
  constexpr int kThreads = 8, kEach = 25;
  std::atomic<int> ok{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Bodies are distinct, for example thread 3 at step 7 sends "3007", so an answer handed to
        // the wrong thread is not counted.
        auto body = std::to_string(t * 1000 + i);
        auto answer = transport->RoundTrip(Make("POST", "/echo", body));
        if (answer && answer->body == body) ++ok;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(ok, kThreads * kEach);
  // At most eight requests are in flight at once, so a pool that reuses idle connections needs no
  // more than eight for all 200.
  EXPECT_LE(platform.Connections(), static_cast<size_t>(kThreads));
}

}  // namespace
