// Every workload operation against the fake platform: what reaches the wire, and how each kind of answer
// comes back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/http/curl_transport.h"
#include "sdk/rest/runtime.h"
#include "tests/api/workload_client/operations.h"
#include "tests/support/platform/platform.h"

namespace {

using namespace std::chrono_literals;
using workload_client_test::AnswerText;
using workload_client_test::Operations;
using workload_client_test::Row;
namespace oa = sdk::openapi;

const std::string kStatus =
    R"({"code":16,"message":"token expired","details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"r-1"}]})";
const std::string kUnexpected(sdk::rest::kUnexpectedSuccess);

std::string LowerFirst(std::string id) {
  id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
  return id;
}

// The path pattern with every parameter left empty.
std::string Blank(std::string pattern) {
  for (auto open = pattern.find('{'); open != std::string::npos; open = pattern.find('{')) {
    pattern.erase(open, pattern.find('}', open) - open + 1);
  }
  return pattern;
}

template <class T>
std::string DecoderError(const std::string& body) {
  T value{};
  auto read = oa::ReadJSON(body, value);
  return read ? "(no error)" : read.error().message();
}

class WorkloadClient : public ::testing::Test {
 protected:
  WorkloadClient() {
    ::unsetenv("SWAGGER_DEBUG");
    ::unsetenv("DEBUG");
    platform.RequireAuth(false);
    auto curl = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
    client = workload_client::New(std::make_shared<sdk::rest::Runtime>(sdk::rest::Runtime::Config{
        .host = platform.Host(), .client = std::make_shared<sdk::http::Client>(curl)}));
  }

  fake::Platform platform;
  std::shared_ptr<workload_client::Brenvoss> client;
};

TEST_F(WorkloadClient, EveryOperationSendsItsMethodPathQueryAndBody) {
  ASSERT_EQ(Operations().size(), 21u);
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    platform.ClearRequests();
    platform.Script(row.method, row.pattern, fake::Reply::Json(row.success, row.sample), 2);
    const std::string success = row.success == 204 ? "NoContent" : "OK";
    auto filled = row.call(*client, true);
    EXPECT_EQ(filled.kind, success) << filled.text;
    auto bare = row.call(*client, false);
    EXPECT_EQ(bare.kind, success) << bare.text;

    const auto sent = platform.Requests();
    ASSERT_EQ(sent.size(), 2u);
    const bool typed = !row.body.empty() || row.method != "GET";
    for (const auto& r : sent) {
      EXPECT_EQ(r.method, row.method);
      ASSERT_NE(r.Header("Accept"), nullptr);
      EXPECT_EQ(*r.Header("Accept"), "application/json");
      const std::string* type = r.Header("Content-Type");
      EXPECT_EQ(type ? *type : "(none)", typed ? "application/json" : "(none)");
    }
    EXPECT_EQ(sent[0].path, row.path);
    EXPECT_EQ(sent[0].query, row.query);
    if (!row.body.empty()) {
      EXPECT_TRUE(sent[0].body.starts_with("{") && sent[0].body.ends_with("}\n")) << sent[0].body;
    } else {
      EXPECT_EQ(sent[0].body, "");
    }
    // No parameters record: every segment empty, no query, no body.
    EXPECT_EQ(sent[1].path, Blank(row.pattern));
    EXPECT_EQ(sent[1].query, "");
    EXPECT_EQ(sent[1].body, "");
  }
}

TEST_F(WorkloadClient, EveryOperationReadsItsAnswersByStatus) {
  const std::string status = oa::Render(oa::ParseJSON<workload_models::CorvellanapiStatus>(kStatus).value());
  const std::string no_status = oa::Render(workload_models::CorvellanapiStatus{});
  struct Case {
    int code;
    std::string body;
    std::string kind;  // "success" for the operation's own success answer
  };
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    const bool no_content = row.success == 204;
    const int undocumented = no_content ? 200 : 204;
    const std::vector<Case> cases = {
        {row.success, row.sample, "success"},
        {row.success, "", "success"},
        {row.success, "{not json", no_content ? "success" : "error"},
        {401, kStatus, "Unauthorized"},
        {401, "", "Unauthorized"},
        {500, kStatus, "InternalServerError"},
        {500, "{not json", "error"},
        {404, kStatus, "Default"},
        {403, "", "Default"},
        {undocumented, "", "APIError " + kUnexpected},
        {202, kStatus, "APIError " + kUnexpected},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.code) + " " + c.body);
      platform.Script(row.method, row.pattern, fake::Reply::Json(c.code, c.body));
      const auto got = row.call(*client, false);
      EXPECT_EQ(got.kind, c.kind == "success" ? (no_content ? "NoContent" : "OK") : c.kind) << got.text;
      EXPECT_EQ(got.text.find("initial-secret"), std::string::npos) << got.text;

      if (got.kind == "NoContent") {
        EXPECT_EQ(got.text, AnswerText(row, 204, LowerFirst(row.id) + "NoContent", nullptr));
      } else if (got.kind == "OK") {
        EXPECT_EQ(got.empty, c.body.empty()) << got.payload;
        EXPECT_EQ(got.text, AnswerText(row, 200, LowerFirst(row.id) + "OK", &got.payload));
        if (c.body.find("password") != std::string::npos) {
          EXPECT_NE(got.payload.find(R"("password":"********")"), std::string::npos) << got.payload;
        }
      } else if (got.kind == "error") {
        EXPECT_EQ(got.text, c.code == row.success
                                ? row.decoder_error(c.body)
                                : DecoderError<workload_models::CorvellanapiStatus>(c.body));
      } else if (got.kind.starts_with("APIError")) {
        EXPECT_EQ(got.code, c.code);
        EXPECT_EQ(got.text, kUnexpected + " (status " + std::to_string(c.code) +
                                "): {\"Payload\":" + (c.body.empty() ? no_status : status) + "}");
      } else {
        // An error answer: its status decoded (empty for an empty body) and its text by the formula.
        EXPECT_EQ(got.payload, c.body.empty() ? no_status : status);
        EXPECT_EQ(got.empty, c.body.empty());
        const std::string name = got.kind == "Default" ? row.id + " default" : LowerFirst(row.id) + got.kind;
        EXPECT_EQ(got.code, got.kind == "Default" ? c.code : 0);
        EXPECT_EQ(got.text, AnswerText(row, c.code, name, &got.payload));
      }
    }
  }
}

TEST_F(WorkloadClient, TextsAreExactly) {
  const std::string status =
      R"({"code":16,"message":"token expired","details":[{"requestId":"r-1","@type":"corvellan.rpc.RequestInfo"}]})";
  struct Case {
    std::string id;
    int code;
    std::string format;  // %d the code, %+v the payload rendering
  };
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
    const Row& row = *std::ranges::find(Operations(), c.id, &Row::id);
    platform.Script(row.method, row.pattern, fake::Reply::Json(c.code, kStatus));
    std::string want = c.format;
    want.replace(want.find("%d"), 2, std::to_string(c.code));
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
  EXPECT_TRUE(platform.Requests().empty());

  params.Context = sdk::Context::Background();
  auto sent = client->Workloads->GetWorkloads(params);
  ASSERT_TRUE(sent) << sent.error().message();
  EXPECT_EQ(platform.Requests().size(), 1u);
}

}  // namespace
