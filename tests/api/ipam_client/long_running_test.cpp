// The long-running operations group: the wait's "timeout" query beside the client-side request timeout, the
// generic error for every status but the documented one, empty answers, and operation names that come from
// answers.
#include <gtest/gtest.h>

#include "api/ipam/ipam_client/brenvoss_networking.h"
#include "api/ipam/ipam_models/api_status.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

using namespace std::chrono_literals;
namespace op = ipam_client::operations;
using Query = std::map<std::string, std::vector<std::string>>;

// Runs the group's calls over a recording transport, so a test can set the answer and then look at
// the request that was built. The transport comes first because root is built from it.
class LongRunningOperations : public ::testing::Test {
 protected:
  // The one request that the call sent.
  fake::RecordingTransport::Sent Sent() {
    // Copies the list before clearing it, so each use sees just the requests since the last clear.
    // It uses EXPECT_EQ because ASSERT_EQ cannot be used in a function that returns a value; with
    // nothing recorded it hands back a blank record and the test goes on.
    auto sent = transport->Operations();
    EXPECT_EQ(sent.size(), 1u);
    transport->Clear();
    return sent.empty() ? fake::RecordingTransport::Sent{} : sent.back();
  }

  std::shared_ptr<fake::RecordingTransport> transport = std::make_shared<fake::RecordingTransport>();
  std::shared_ptr<ipam_client::BrenvossNetworking> root = ipam_client::New(transport);
};

// WithTimeout fills the query that tells the server how long to wait, while WithRequestTimeout
// limits the request on the client's side. Setting one must not touch the other.
TEST_F(LongRunningOperations, WithTimeoutSetsTheWaitsQueryAndTheRequestTimeoutStaysApart) {
  // The New function starts with the default request timeout, a record built field by field starts
  // with zero, and the query stays unset.
  EXPECT_EQ(op::NewWaitOperationParams().requestTimeout(), sdk::rest::kDefaultTimeout);
  EXPECT_FALSE(op::NewWaitOperationParams().Timeout);
  EXPECT_EQ(op::WaitOperationParams{}.requestTimeout(), 0ns);

  struct Case {
    std::string name;
    op::WaitOperationParams params;
    std::string query;
    std::chrono::nanoseconds request_timeout;
  };
  // An empty timeout is left out of the query just like an unset one. In "encoded" the space
  // becomes +, & becomes %26 and = becomes %3D, so the value cannot add a second parameter. The
  // last case shows that WithDefaults keeps the "5s" already set.
  const std::vector<Case> cases = {
      {"unset", op::WaitOperationParams{}, "", 0ns},
      {"empty", op::WaitOperationParams{}.WithTimeout(""), "", 0ns},
      {"query alone", op::WaitOperationParams{}.WithTimeout("30s"), "timeout=30s", 0ns},
      {"encoded", op::WaitOperationParams{}.WithTimeout("1 m&x=y"), "timeout=1+m%26x%3Dy", 0ns},
      {"request timeout alone", op::WaitOperationParams{}.WithRequestTimeout(7s), "", 7s},
      {"both", op::NewWaitOperationParams().WithTimeout("5s").WithRequestTimeout(2s), "timeout=5s", 2s},
      {"defaults keep both", op::NewWaitOperationParams().WithTimeout("5s").WithDefaults(), "timeout=5s",
       sdk::rest::kDefaultTimeout},
  };
  // This one answer serves the whole loop and the call after it; Sent() clears the recorded
  // requests but the answer stays.
  transport->Answer(200, R"({"done":true})");
  for (const auto& c : cases) {
    // A copy, because the cases are const and the Set methods change the record in place.
    auto params = c.params;
    params.SetStackID("s");
    params.SetOperationName("operation-1");
    auto waited = root->Operations->WaitOperation(params);
    // Must be an assertion, since the next line reads the payload of a successful result.
    ASSERT_TRUE(waited) << c.name << ": " << waited.error().message();
    EXPECT_TRUE(waited->GetPayload().Done) << c.name;
    const auto sent = Sent();
    EXPECT_EQ(sent.path, "/ipam/v1/stacks/s/operations/operation-1/wait") << c.name;
    EXPECT_EQ(sent.query, c.query) << c.name;
    EXPECT_EQ(sent.request.timeout(), c.request_timeout) << c.name;
  }

  // Without a record: the default request timeout, empty path segments, no query.
  ASSERT_TRUE(root->Operations->WaitOperation());
  const auto bare = Sent();
  EXPECT_EQ(bare.path, "/ipam/v1/stacks//operations//wait");
  EXPECT_EQ(bare.query, "");
  EXPECT_EQ(bare.request.timeout(), sdk::rest::kDefaultTimeout);
}

// Feeds the name from one operation's answer into the wait's path, as a polling caller does.
// Whatever the name holds, it must not change which path or query is requested.
TEST_F(LongRunningOperations, AnOperationNameFromAnAnswerStaysOneSegmentOfTheWait) {
  // Dots are escaped only when they make up the whole name, where they would act as a path step.
  // In longer names escaping the slashes is enough to keep one segment, so "../../networks" keeps
  // its dots. The last name tries to bring its own "/wait" and query.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"..", "%2E%2E"},
      {".", "%2E"},
      {"../../networks", "..%2F..%2Fnetworks"},
      {"operation-1/wait?timeout=1", "operation-1%2Fwait%3Ftimeout%3D1"},
  };
  for (const auto& [name, segment] : names) {
    // The name is pasted into the JSON as it is, which works as long as no name holds a quote or a
    // backslash.
    transport->Answer(200, R"({"name":")" + name + R"("})");
    auto started = root->Allocations->DeleteAllocation(
        ipam_client::allocations::DeleteAllocationParams{}.WithStackID("s").WithAllocationSlug("a"));
    ASSERT_TRUE(started) << started.error().message();
    // The payload keeps the raw name; escaping belongs to building the path.
    ASSERT_EQ(started->GetPayload().Name, name);
    // Drops the DeleteAllocation request, as Sent() expects to find exactly one.
    transport->Clear();

    transport->Answer(200, R"({"done":true})");
    auto waited = root->Operations->WaitOperation(
        op::WaitOperationParams{}.WithStackID("s").WithOperationName(started->GetPayload().Name));
    ASSERT_TRUE(waited) << waited.error().message();
    const auto sent = Sent();
    EXPECT_EQ(sent.path, "/ipam/v1/stacks/s/operations/" + segment + "/wait") << name;
    // The "?timeout=1" inside the last name must stay in the path and not turn into a query.
    EXPECT_EQ(sent.query, "") << name;
  }
}

// WaitOperation documents only 200, so even 201 and 204 come back as errors. The message for 404
// ends in "(status 404): {}", with nothing taken from the body that was sent.
TEST_F(LongRunningOperations, EveryOtherStatusIsTheGenericErrorWithoutACode) {
  const std::string status = R"({"code":5,"message":"operation not found"})";
  for (int code : {404, 400, 401, 409, 500, 503, 201, 204}) {
    transport->Answer(code, status);
    auto waited = root->Operations->WaitOperation(op::WaitOperationParams{}.WithOperationName("o"));
    ASSERT_FALSE(waited) << code;
    const sdk::Error& e = waited.error();
    const std::string tail = "(status " + std::to_string(code) + "): {}";
    EXPECT_TRUE(e.message().ends_with(tail)) << e.message();
    EXPECT_EQ(e.message(), std::string(sdk::rest::kUndocumentedStatus) + " " + tail);
    const auto* api = e.Find<sdk::rest::APIError>();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->code, code);
    EXPECT_EQ(e.Find<ipam_models::APIStatus>(), nullptr) << "the body is not read";
  }
  // The same for the other two, on a success-class status that is not theirs.
  transport->Answer(204, "");
  // GetOperation succeeds with 200 and DeleteOperation with 204, so each is given the other's
  // status here.
  auto got = root->Operations->GetOperation();
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Find<sdk::rest::APIError>()->code, 204);
  transport->Answer(200, R"({"done":true})");
  auto deleted = root->Operations->DeleteOperation();
  ASSERT_FALSE(deleted);
  EXPECT_TRUE(deleted.error().message().ends_with("(status 200): {}")) << deleted.error().message();
}

// An empty 200 body counts as success with a default operation, whose Done is false, so a caller
// that polls on Done would go on waiting.
TEST_F(LongRunningOperations, EmptyAndUnreadBodies) {
  transport->Answer(200, "");
  auto waited = root->Operations->WaitOperation();
  ASSERT_TRUE(waited) << waited.error().message();
  EXPECT_EQ(waited->GetPayload(), ipam_models::V1Operation{});
  EXPECT_FALSE(waited->GetPayload().Done);
  auto got = root->Operations->GetOperation();
  ASSERT_TRUE(got) << got.error().message();
  EXPECT_EQ(got->GetPayload(), ipam_models::V1Operation{});

  transport->Answer(204, "{not json");
  EXPECT_TRUE(root->Operations->DeleteOperation()) << "a 204 body is not read";

  // Valid JSON with the wrong type for "done": the status is the documented one, so the failure
  // comes from decoding.
  transport->Answer(200, R"({"done":"yes"})");
  auto broken = root->Operations->WaitOperation();
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().Find<sdk::rest::APIError>(), nullptr) << "the decoder's error, not the runtime's";
}

}  // namespace
