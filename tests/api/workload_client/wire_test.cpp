// Every workload operation against the fake platform: what reaches the wire, and how each kind of answer
// comes back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/http/curl_transport.h"
#include "sdk/rest/runtime.h"
#include "tests/api/common_client/answer_checks.h"
#include "tests/api/workload_client/operations.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace std::chrono_literals;
using workload_client_test::Operations;
using workload_client_test::Row;
namespace oa = sdk::openapi;

// Answer body for the error cases in both the status test and the text test. Its detail lists
// "@type" before requestId, and TextsAreExactly expects them the other way round, so a text that
// merely echoed the body would not match.
const std::string kStatus =
    R"({"code":16,"message":"token expired","details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"r-1"}]})";

class WorkloadClient : public ::testing::Test {
 protected:
  // Both variables leave the process environment before the runtime is built, so the tests do not
  // depend on what the calling shell exported.
  WorkloadClient() {
    ::unsetenv("SWAGGER_DEBUG");
    ::unsetenv("DEBUG");
    // The runtime below gets a host and an HTTP client but no credentials, so the platform must
    // not ask for any.
    platform.RequireAuth(false);
    // The transport is pointed at the platform's own CA file, since the certificate behind that
    // host is the fake's and not one from the system store.
    auto curl = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
    client = workload_client::New(std::make_shared<sdk::rest::Runtime>(sdk::rest::Runtime::Config{
        .host = platform.Host(), .client = std::make_shared<sdk::http::Client>(curl)}));
  }

  // Declared before the client: the constructor body needs its host and CA file, and members are
  // destroyed in reverse order, so the platform outlives the client that talks to it.
  fake::Platform platform;
  std::shared_ptr<workload_client::Brenvoss> client;
};

TEST_F(WorkloadClient, EveryOperationSendsItsMethodPathQueryAndBody) {
  // The loop would pass silently over a table that lost a row, so the count is pinned. Adding an
  // operation means changing this number too.
  ASSERT_EQ(Operations().size(), 21u);
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    // All rows share one platform. Without clearing, the second row would find four recorded
    // requests instead of the two asserted below.
    platform.ClearRequests();
    // The final 2 matches the two calls that follow, one with parameters and one without.
    platform.Script(row.method, row.pattern, fake::Reply::Json(row.success, row.sample), 2);
    const std::string success = row.success == 204 ? "NoContent" : "OK";
    auto filled = row.call(*client, true);
    EXPECT_EQ(filled.kind, success) << filled.text;
    auto bare = row.call(*client, false);
    EXPECT_EQ(bare.kind, success) << bare.text;

    const auto sent = platform.Requests();
    ASSERT_EQ(sent.size(), 2u);
    // A Content-Type is expected for a row with a body and for any method but GET. A DELETE
    // without a body therefore still announces application/json, while a plain GET announces
    // nothing.
    const bool typed = !row.body.empty() || row.method != "GET";
    for (const auto& r : sent) {
      EXPECT_EQ(r.method, row.method);
      // Fatal on purpose, because the next line dereferences the pointer.
      ASSERT_NE(r.Header("Accept"), nullptr);
      EXPECT_EQ(*r.Header("Accept"), "application/json");
      const std::string* type = r.Header("Content-Type");
      EXPECT_EQ(type ? *type : "(none)", typed ? "application/json" : "(none)");
    }
    // Requests are recorded in call order: index 0 is the filled call, index 1 the bare one.
    EXPECT_EQ(sent[0].path, row.path);
    EXPECT_EQ(sent[0].query, row.query);
    if (!row.body.empty()) {
      // Only the outer shape is checked here, an object followed by a newline. The row's body
      // serves just as the sign that one is expected.
      EXPECT_TRUE(sent[0].body.starts_with("{") && sent[0].body.ends_with("}\n")) << sent[0].body;
    } else {
      EXPECT_EQ(sent[0].body, "");
    }
    // No parameters record: every segment empty, no query, no body.
    EXPECT_EQ(sent[1].path, client_table::BlankPath(row.pattern));
    EXPECT_EQ(sent[1].query, "");
    EXPECT_EQ(sent[1].body, "");
  }
}

TEST_F(WorkloadClient, EveryOperationReadsItsAnswersByStatus) {
  for (const Row& row : Operations()) {
    // The shared check decides which status codes to try. The callback lets it script each answer
    // for the current row without knowing the platform.
    client_table::ExpectAnswersByStatus<workload_models::CorvellanapiStatus>(
        row, *client,
        [&](int code, std::string body) {
          platform.Script(row.method, row.pattern, fake::Reply::Json(code, std::move(body)));
        },
        kStatus);
  }
  // A secret of a success answer is masked in its payload.
  const Row& password = *std::ranges::find(Operations(), "GetWorkloadInstanceInitialPassword", &Row::id);
  platform.Script(password.method, password.pattern, fake::Reply::Json(200, password.sample));
  EXPECT_NE(password.call(*client, false).payload.find(R"("password":"********")"), std::string::npos);
}

TEST_F(WorkloadClient, TextsAreExactly) {
  // The payload as the text must render it, with requestId ahead of "@type", unlike the order in
  // which kStatus sends them.
  const std::string status =
      R"({"code":16,"message":"token expired","details":[{"requestId":"r-1","@type":"corvellan.rpc.RequestInfo"}]})";
  struct Case {
    std::string id;
    int code;
    std::string format;  // %d the code, %+v the payload rendering
  };
  // The formats pin small differences: 401 and 500 have names of their own that start in lower
  // case, other error codes keep the operation's name followed by "default", two spaces precede a
  // payload, and a 204 ends in one space with no payload.
  const std::vector<Case> cases = {
      {"GetWorkloads", 401,
       "[GET /workload/v1/stacks/{stack_id}/workloads][%d] getWorkloadsUnauthorized  %+v"},
      {"GetWorkloads", 500,
       "[GET /workload/v1/stacks/{stack_id}/workloads][%d] getWorkloadsInternalServerError  %+v"},
      {"GetWorkloads", 409, "[GET /workload/v1/stacks/{stack_id}/workloads][%d] GetWorkloads default  %+v"},
      {"DeleteWorkload", 204,
       "[DELETE /workload/v1/stacks/{stack_id}/workloads/{workload_id}][%d] deleteWorkloadNoContent "},
      {"RestartInstance", 204,
       "[POST "
       "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/power/restart][%d] "
       "restartInstanceNoContent "},
      {"GetWorkloadInstanceInitialPassword", 401,
       "[GET "
       "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/passwords/"
       "initial][%d] "
       "getWorkloadInstanceInitialPasswordUnauthorized  %+v"},
      {"GetLogs", 404,
       "[GET /workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/logs][%d] "
       "GetLogs "
       "default  %+v"},
      {"GetMetrics", 500,
       "[GET /workload/v1/stacks/{stack_id}/metrics][%d] getMetricsInternalServerError  %+v"},
      {"GetLocations", 401, "[GET /workload/v1/locations][%d] getLocationsUnauthorized  %+v"},
      {"DeleteImagesForFamily", 204,
       "[DELETE /workload/v1/stacks/{stack_id}/images/{image_family}][%d] deleteImagesForFamilyNoContent "},
      {"UpdateImageDeprecation", 500,
       "[PUT /workload/v1/stacks/{stack_id}/images/{image_family}/{image_tag}/deprecation][%d] "
       "updateImageDeprecationInternalServerError  %+v"},
      {"GetImages", 418, "[GET /workload/v1/stacks/{stack_id}/images][%d] GetImages default  %+v"},
  };
  for (const auto& c : cases) {
    // The result is dereferenced unchecked, so each id used in a case must exist in the operations
    // table.
    const Row& row = *std::ranges::find(Operations(), c.id, &Row::id);
    platform.Script(row.method, row.pattern, fake::Reply::Json(c.code, kStatus));
    std::string want = c.format;
    // Each format must hold a %d, as replace throws on npos. With code 401, "[%d]" becomes
    // "[401]".
    want.replace(want.find("%d"), 2, std::to_string(c.code));
    // The 204 formats have no %+v and stay as they are, even though the scripted answer carries a
    // body.
    if (auto v = want.find("%+v"); v != std::string::npos) want.replace(v, 3, status);
    EXPECT_EQ(row.call(*client, false).text, want);
  }

  // A success answer's text names the payload's fields, a secret one masked.
  const Row& password = *std::ranges::find(Operations(), "GetWorkloadInstanceInitialPassword", &Row::id);
  platform.Script(password.method, password.pattern, fake::Reply::Json(200, R"({"password":"hunter2"})"));
  EXPECT_EQ(
      password.call(*client, false).text,
      "[GET "
      "/workload/v1/stacks/{stack_id}/workloads/{workload_id}/instances/{instance_name}/passwords/initial]"
      R"([200] getWorkloadInstanceInitialPasswordOK  {"password":"********"})");
}

TEST_F(WorkloadClient, ATimeoutBoundsACallOnlyWithoutAContext) {
  platform.Script("GET", "/workload/v1/stacks/{stack_id}/workloads", fake::Reply::Json(200, "{}"));
  // Built field by field, the record's timeout is zero: without a context nothing is sent.
  workload_client::workloads::GetWorkloadsParams params;
  params.StackID = "s";
  auto expired = client->Workloads->GetWorkloads(params);
  ASSERT_FALSE(expired);
  EXPECT_TRUE(expired.error().message().ends_with("context deadline exceeded")) << expired.error().message();
  // The call failed before anything reached the platform, so this was not a slow answer cut short.
  EXPECT_TRUE(platform.Requests().empty());

  // The timeout is still zero here. Only the context has changed, which shows that a given context
  // takes the place of the timeout.
  params.Context = sdk::Context::Background();
  auto sent = client->Workloads->GetWorkloads(params);
  ASSERT_TRUE(sent) << sent.error().message();
  // One request in total: the expired call above added none.
  EXPECT_EQ(platform.Requests().size(), 1u);
}

}  // namespace
