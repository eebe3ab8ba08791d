/*
 * Submits operations through the REST runtime to a fake platform over HTTPS and checks both the
 * request that arrives and the answer that the reader gets. Each test builds an operation with Op,
 * adjusts its fields if needed, submits it and then looks at the requests the platform recorded.
 * The platform's recorded requests and the process environment are shared state: loops clear or
 * script the platform between cases, and the debug variables must be set before a runtime is made.
 * The last two tests need no server; they check the debug switch and the text of API errors
 * directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "sdk/http/curl_transport.h"
#include "sdk/rest/api_error.h"
#include "sdk/rest/runtime.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace std::chrono_literals;
using sdk::rest::ClientOperation;
using sdk::rest::ClientRequest;
using sdk::rest::ClientResponse;
using sdk::rest::Consumer;
using sdk::rest::Runtime;

// What the test reader saw of an answer.
struct Seen {
  int code = 0;
  std::string media;
  bool decoded = false;
  std::string body;
};

// Gives each test its own platform with two kinds of route: a GET with two path parameters, and
// /v1/items, which echoes the request body for four methods. Tests that need another answer script
// it over these routes.
class RestRuntime : public ::testing::Test {
 protected:
  RestRuntime() {
    ::unsetenv("SWAGGER_DEBUG");
    ::unsetenv("DEBUG");
    // The operations built here carry no credentials, so the platform must not ask for any.
    platform.RequireAuth(false);
    platform.Route("GET", "/v1/stacks/{stack_id}/items/{item_id}",
                   [](const fake::Request&) { return fake::Reply::Json(200, R"({"ok":true})"); });
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
      platform.Route(method, "/v1/items",
                     [](const fake::Request& r) { return fake::Reply::Json(200, r.body); });
    }
  }

  // The debug mode comes from SWAGGER_DEBUG / DEBUG as they are now.
  Runtime MakeRuntime() {
    // Trusts the platform's own CA file, which lets the runtime make real TLS connections to it.
    auto curl = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
    return Runtime({.host = platform.Host(), .client = std::make_shared<sdk::http::Client>(curl)});
  }

  // Returns an operation with JSON defaults that a test may still change before it submits it,
  // such as consumes, context or client. The writer may be null for a request without parameters.
  static ClientOperation<Seen> Op(std::string method, std::string pattern, sdk::rest::RequestWriter writer) {
    ClientOperation<Seen> op;
    op.id = "TestOperation";
    op.method = std::move(method);
    op.path_pattern = std::move(pattern);
    op.produces = {"application/json"};
    op.consumes = {"application/json"};
    op.schemes = {"https"};
    op.params = std::move(writer);
    op.reader = [](const ClientResponse& r, const Consumer& c) -> sdk::Result<Seen> {
      // decoded starts as false and turns true only if Consume calls the callback, so a test can
      // tell an empty answer that was skipped from one that was decoded.
      Seen seen{r.Code(), c.media_type(), false, ""};
      auto ok = c.Consume(r.Body(), [&](std::string_view body) -> sdk::Status {
        seen.decoded = true;
        seen.body = std::string(body);
        return {};
      });
      // Passes on the consumer's error, which is how an answer without a decoder makes Submit
      // fail.
      if (!ok) return sdk::Fail(ok.error());
      return seen;
    };
    return op;
  }

  fake::Platform platform;
};

TEST_F(RestRuntime, PathParametersReachTheServerAsOneEncodedSegment) {
  struct Case {
    std::string value, segment;
  };
  // Dots are encoded too: a plain ".." would be a parent step in a URL path, and ".../items/.."
  // could be collapsed to another resource. The slash becomes %2F so that "a/b" remains one
  // segment.
  const std::vector<Case> cases = {{"..", "%2E%2E"}, {".", "%2E"}, {"a/b", "a%2Fb"}, {"w 1?", "w%201%3F"}};
  auto runtime = MakeRuntime();
  for (const auto& c : cases) {
    platform.ClearRequests();
    auto seen = runtime.Submit(Op("GET", "/v1/stacks/{stack_id}/items/{item_id}", [&](ClientRequest& r) {
      (void)r.SetPathParam("stack_id", "s-1");
      // The writer returns a status, so the result of the last setter becomes the result of the
      // whole writer.
      return r.SetPathParam("item_id", c.value);
    }));
    ASSERT_TRUE(seen) << seen.error().message();
    EXPECT_EQ(seen->code, 200) << c.value;
    auto got = platform.Requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/v1/stacks/s-1/items/" + c.segment);
    // The platform decodes the segment back to the original value, so nothing was lost or encoded
    // twice.
    EXPECT_EQ(got[0].path_params.at("item_id"), c.value);
  }

  // An empty path parameter leaves an empty segment; the path is not normalised.
  platform.ClearRequests();
  auto empty = runtime.Submit(Op("GET", "/v1/stacks/{stack_id}/items/{item_id}", [](ClientRequest& r) {
    (void)r.SetPathParam("stack_id", "");
    return r.SetPathParam("item_id", "i");
  }));
  ASSERT_TRUE(empty);
  EXPECT_EQ(platform.Requests().at(0).path, "/v1/stacks//items/i");
}

// The parameters are set out of order and arrive sorted by name. Form encoding turns the space in
// "name desc" into a plus sign and the comma into %2C, and a parameter with an empty list of
// values leaves no trace in the query.
TEST_F(RestRuntime, QueryIsSortedFormEncoding) {
  auto seen = MakeRuntime().Submit(Op("GET", "/v1/items", [](ClientRequest& r) {
    (void)r.SetQueryParam("page_request.sort_by", {"name desc"});
    (void)r.SetQueryParam("page_request.after", {"x&y=z"});
    (void)r.SetQueryParam("empty", {});
    return r.SetQueryParam("list", {"a,b"});
  }));
  ASSERT_TRUE(seen) << seen.error().message();
  EXPECT_EQ(platform.Requests().at(0).query,
            "list=a%2Cb&page_request.after=x%26y%3Dz&page_request.sort_by=name+desc");
}

TEST_F(RestRuntime, AcceptAndContentTypeFollowTheOperation) {
  struct Case {
    std::string method;
    std::optional<std::string> body;
    std::vector<std::string> consumes;
    std::optional<std::string> content_type;
  };
  // GET without a body sends no Content-Type, but DELETE and POST send one even without a body.
  // PUT skips the empty entry in consumes and takes the next, and an empty consumes list falls
  // back to application/json.
  const std::vector<Case> cases = {
      {"GET", std::nullopt, {"application/json"}, std::nullopt},
      {"POST", R"({"name":"w"})", {"application/json"}, "application/json"},
      {"PUT", R"({"name":"w"})", {"", "application/merge-patch+json"}, "application/merge-patch+json"},
      {"DELETE", std::nullopt, {"application/json"}, "application/json"},
      {"POST", std::nullopt, {}, "application/json"},
  };
  auto runtime = MakeRuntime();
  for (const auto& c : cases) {
    platform.ClearRequests();
    auto op = Op(c.method, "/v1/items", [&](ClientRequest& r) -> sdk::Status {
      if (c.body) return r.SetBodyParam(*c.body);
      return {};
    });
    op.consumes = c.consumes;
    auto seen = runtime.Submit(op);
    ASSERT_TRUE(seen) << seen.error().message();
    // Kept as a named copy so that it is still alive while the header pointers obtained from it
    // are used below.
    const fake::Request got = platform.Requests().at(0);
    EXPECT_EQ(*got.Header("Accept"), "application/json") << c.method;
    const std::string* type = got.Header("Content-Type");
    // A null pointer means the header was not sent. It is mapped to nullopt so that an absent
    // header and an empty one compare as different.
    EXPECT_EQ(type ? std::optional(*type) : std::nullopt, c.content_type) << c.method;
    EXPECT_EQ(got.body, c.body.value_or("")) << c.method;
    EXPECT_EQ(got.Header("User-Agent"), nullptr);
  }
}

TEST_F(RestRuntime, TimeoutBoundsTheExchangeUnlessAContextIsGiven) {
  auto runtime = MakeRuntime();
  // Makes a request writer that sets the given timeout. The duration is captured by value because
  // the writer runs later, inside Submit.
  auto timeout = [](std::chrono::nanoseconds d) { return [d](ClientRequest& r) { return r.SetTimeout(d); }; };

  // Without a context a zero timeout has run out before anything is sent.
  auto expired = runtime.Submit(Op("GET", "/v1/items", timeout(0s)));
  ASSERT_FALSE(expired);
  EXPECT_TRUE(expired.error().message().ends_with(": context deadline exceeded"))
      << expired.error().message();
  EXPECT_TRUE(platform.Requests().empty());

  // With a context the same timeout has no effect.
  auto with_context = Op("GET", "/v1/items", timeout(0s));
  with_context.context = sdk::Context::Background();
  EXPECT_TRUE(runtime.Submit(with_context));

  // A slow answer is cut by the timeout; a context that ends does the same.
  fake::Reply slow = fake::Reply::Json(200, "{}");
  slow.delay = 10s;
  // Scripted for two requests: the one cut by the timeout below and the one that is cancelled
  // after it.
  platform.Script("GET", "/v1/items", slow, 2);
  // 200 ms against an answer held back for 10 s, so the timeout must be what ends the exchange.
  auto cut = runtime.Submit(Op("GET", "/v1/items", timeout(200ms)));
  ASSERT_FALSE(cut);
  // The cause is found through the error's detail, so callers need not parse the text to tell a
  // passed deadline from a cancellation.
  ASSERT_NE(cut.error().Find<sdk::ContextDoneDetail>(), nullptr);
  EXPECT_TRUE(cut.error().Find<sdk::ContextDoneDetail>()->deadline_exceeded);

  // A context is given, so the zero timeout is ignored and only Cancel can end this call early.
  auto cancelled = Op("GET", "/v1/items", timeout(0s));
  cancelled.context = sdk::Context().WithCancel();
  // The thread holds its own copy of the context; cancelling the copy ends the call made with the
  // original, as copies share their state.
  std::thread canceller([ctx = *cancelled.context] {
    std::this_thread::sleep_for(100ms);
    ctx.Cancel();
  });
  auto aborted = runtime.Submit(cancelled);
  // Joined before the assertions: a fatal one returns from the test, and destroying a thread that
  // is still joinable terminates the process.
  canceller.join();
  ASSERT_FALSE(aborted);
  EXPECT_TRUE(aborted.error().message().ends_with(": context canceled")) << aborted.error().message();
}

TEST_F(RestRuntime, ReadersGetTheDecoderForTheMediaType) {
  struct Case {
    fake::Reply reply;
    std::string media;
    bool decoded;
    std::string error;
  };
  // An empty type leaves the Content-Type header out altogether, as the 204 case needs.
  auto with_type = [](int status, std::string type, std::string body) {
    fake::Reply r;
    r.status = status;
    if (!type.empty()) r.headers = {{"Content-Type", type}};
    r.body = std::move(body);
    return r;
  };
  // Media type parameters such as charset are dropped, and a missing type counts as
  // application/json. A JSON body that is empty or only white space is not decoded, while an empty
  // octet-stream is. A type without a decoder is an error that names the type and the status.
  const std::vector<Case> cases = {
      {with_type(200, "application/json; charset=utf-8", R"({"a":1})"), "application/json", true, ""},
      {with_type(200, "application/json", ""), "application/json", false, ""},
      {with_type(401, "application/json", " \r\n\t"), "application/json", false, ""},
      {with_type(204, "", ""), "application/json", false, ""},
      {with_type(200, "application/octet-stream", ""), "application/octet-stream", true, ""},
      {with_type(502, "text/html", "<html>bad gateway</html>"), "", false,
       "no decoder for the answer's media type \"text/html\" (status 502)"},
  };
  auto runtime = MakeRuntime();
  for (const auto& c : cases) {
    platform.Script("GET", "/v1/items", c.reply);
    auto seen = runtime.Submit(Op("GET", "/v1/items", nullptr));
    if (!c.error.empty()) {
      ASSERT_FALSE(seen);
      EXPECT_EQ(seen.error().message(), c.error);
      // No reader result exists for a refused media type, so the checks below do not apply.
      continue;
    }
    ASSERT_TRUE(seen) << seen.error().message();
    EXPECT_EQ(seen->code, c.reply.status);
    EXPECT_EQ(seen->media, c.media);
    EXPECT_EQ(seen->decoded, c.decoded) << c.reply.body;
  }
}

TEST_F(RestRuntime, OperationClientReplacesTheRuntimeClient) {
  struct Recorder final : sdk::http::RoundTripper {
    // Mutable because RoundTrip is const in the interface, yet the recorder has to note each URL.
    mutable std::vector<std::string> urls;
    sdk::Result<sdk::http::Response> RoundTrip(sdk::http::Request r) const override {
      urls.push_back(r.url);
      return sdk::http::Response{
          .status = 204, .reason = "No Content", .proto = "HTTP/1.1", .headers = {}, .body = ""};
    }
  };
  auto recorder = std::make_shared<Recorder>();
  auto op = Op("GET", "/v1/items", nullptr);
  op.client = std::make_shared<sdk::http::Client>(recorder);
  auto seen = MakeRuntime().Submit(op);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->code, 204);
  // The URL still comes from the runtime's host and the operation's path; only the transport is
  // replaced, so the platform sees nothing.
  EXPECT_EQ(recorder->urls, std::vector<std::string>{"https://" + platform.Host() + "/v1/items"});
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(RestRuntime, DebugModeDumpsBothWaysWithSecretsMasked) {
  platform.Script("POST", "/v1/items",
                  fake::Reply::Json(200, R"({"accessKey":"AK","secretKey":"sk-dumped"})"));
  // The lambda is called on the spot to build a reply whose type is binary, which the dump treats
  // differently from JSON.
  platform.Script("GET", "/v1/items", [] {
    fake::Reply r;
    r.headers = {{"Content-Type", "application/octet-stream"}};
    r.body = "raw-bytes-not-dumped";
    return r;
  }());

  ::setenv("DEBUG", "1", 1);
  // Made after DEBUG is set, because a runtime takes its debug mode from the environment when it
  // is built.
  auto runtime = MakeRuntime();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(runtime.Submit(
      Op("POST", "/v1/items", [](ClientRequest& r) { return r.SetBodyParam(R"({"password":"hunter2"})"); })));
  ASSERT_TRUE(runtime.Submit(Op("GET", "/v1/items", nullptr)));
  std::string dump = testing::internal::GetCapturedStderr();

  EXPECT_NE(dump.find("POST /v1/items HTTP/1.1\r\nHost: " + platform.Host() +
                      "\r\nAccept: application/json\r\nContent-Type: application/json\r\n\r\n"
                      "{\"password\":\"********\"}\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("HTTP/1.1 200 OK\r\n"), std::string::npos) << dump;
  // Masking goes by the field: accessKey stays readable, and only the value of secretKey is
  // replaced.
  EXPECT_NE(dump.find(R"({"accessKey":"AK","secretKey":"********"})"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Content-Type: application/octet-stream"), std::string::npos) << dump;
  // Two secrets that must be masked, and a binary body of which only the headers may appear in the
  // dump.
  for (std::string_view hidden : {"hunter2", "sk-dumped", "raw-bytes-not-dumped"}) {
    EXPECT_EQ(dump.find(hidden), std::string::npos) << hidden;
  }

  ::setenv("DEBUG", "0", 1);
  // Needs a new runtime to pick up DEBUG=0; it must then write nothing at all to stderr.
  auto quiet = MakeRuntime();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(quiet.Submit(Op("GET", "/v1/items", nullptr)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ::unsetenv("DEBUG");
}

TEST(RestDebugSwitch, ReadsSwaggerDebugThenDebug) {
  struct Case {
    const char* swagger_debug;
    const char* debug;
    bool on;
  };
  // Unset, empty, "0" and "false" count as off. SWAGGER_DEBUG does not overrule DEBUG when it is
  // off: {"false", "1"} falls through to DEBUG and gives true.
  const std::vector<Case> cases = {
      {nullptr, nullptr, false}, {nullptr, "0", false}, {nullptr, "false", false},
      {nullptr, "", false},      {nullptr, "1", true},  {"", "yes", true},
      {"true", nullptr, true},   {"0", "false", false}, {"false", "1", true},
  };
  for (const auto& c : cases) {
    // A null value removes the variable, so nothing set by the previous case carries over into
    // this one.
    auto set = [](const char* name, const char* v) { v ? ::setenv(name, v, 1) : ::unsetenv(name); };
    set("SWAGGER_DEBUG", c.swagger_debug);
    set("DEBUG", c.debug);
    EXPECT_EQ(sdk::rest::DebugFromEnvironment(), c.on)
        << (c.swagger_debug ? c.swagger_debug : "unset") << " / " << (c.debug ? c.debug : "unset");
  }
  ::unsetenv("SWAGGER_DEBUG");
  ::unsetenv("DEBUG");
}

TEST(RestAPIError, TextNamesOperationStatusAndMaskedAnswer) {
  // The arguments are the operation text, the typed response, its JSON for the message and the
  // status. The secretValue field is masked in the message, while the response itself can be read
  // back from the error with its own type.
  auto e = sdk::rest::NewAPIError(std::string(sdk::rest::kUnexpectedSuccess), 7,
                                  R"({"Payload":{"code":5,"secretValue":"x"}})", 202);
  EXPECT_EQ(e.message(),
            "unexpected success response: content available as default response in error (status 202): "
            R"({"Payload":{"code":5,"secretValue":"********"}})");
  ASSERT_NE(e.Find<sdk::rest::APIError>(), nullptr);
  EXPECT_EQ(e.Find<sdk::rest::APIError>()->code, 202);
  EXPECT_EQ(std::any_cast<int>(e.Find<sdk::rest::APIError>()->response), 7);

  // Given a raw response, the error takes the status 404 from it and shows "{}" as the answer, so
  // the body "x" does not reach the message.
  ClientResponse raw(
      sdk::http::Response{.status = 404, .reason = "", .proto = "HTTP/1.1", .headers = {}, .body = "x"});
  EXPECT_EQ(
      sdk::rest::NewAPIError(std::string(sdk::rest::kUndocumentedStatus), raw).message(),
      "response status code does not match any response statuses defined for this endpoint in the swagger "
      "spec (status 404): {}");
}

}  // namespace
