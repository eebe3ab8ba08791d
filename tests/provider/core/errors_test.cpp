/*
 * Checks how NewCorvellanError turns a failed API answer or a token refusal into the message a
 * user reads, and what it logs on the way. AnswerError parses a status body into one API's own
 * model and attaches it to an sdk::Error, where the conversion has to find it. The typed tests
 * repeat this for the workload, IPAM and storage models, which are separate types that must read
 * alike. Tests that look at the log build a CapturedLog before the conversion runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/ipam/ipam_models/api_status.h"
#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "provider/errors.h"
#include "sdk/log/log.h"
#include "sdk/oauth2/client_credentials.h"

namespace {

using provider::NewCorvellanError;

// Log messages written while it lives.
struct CapturedLog {
  // Only the "@message" member of each log line, in the order written.
  std::vector<std::string> messages;
  // The output callback holds a pointer to this object, so it must stay where it was built; a copy
  // would receive no lines. A line that is not JSON makes the parse throw.
  CapturedLog() {
    sdk::log::SetOutput(
        [this](std::string_view l) { messages.push_back(nlohmann::json::parse(l)["@message"]); });
  }
  // Runs before the vector is destroyed, so no later log line can reach a dead object.
  ~CapturedLog() { sdk::log::SetOutput(nullptr); }
};

// The text is the same for any body and says 404 whatever the code, so a test expecting 400 shows
// that the status was not taken from it.
template <class Status>
sdk::Error AnswerError(std::string_view status_json) {
  auto status = sdk::openapi::ParseJSON<Status>(status_json);
  EXPECT_TRUE(status) << status.error().message();
  return sdk::Error("[GET /x][404] getThing default  {...}").With(*status);
}

// Ties a status model to the service name its log lines must carry, as a typed test receives a
// single type parameter.
template <class Status, std::string_view const& kService>
struct API {
  using StatusType = Status;
  static constexpr std::string_view service() { return kService; }
};
// Named objects with static storage, because a reference template parameter cannot bind to a
// string literal.
constexpr std::string_view kWorkload = "workload";
constexpr std::string_view kIPAM = "IPAM";
constexpr std::string_view kStorage = "storage";

template <class T>
class EveryAPI : public ::testing::Test {};
using APIs =
    ::testing::Types<API<workload_models::CorvellanapiStatus, kWorkload>, API<ipam_models::APIStatus, kIPAM>,
                     API<storage_models::CorvellanapiStatus, kStorage>>;
TYPED_TEST_SUITE(EveryAPI, APIs);

// Code 3 gives 400, the violations are joined as "field: description" pairs, and the request ID
// closes the sentence.
TYPED_TEST(EveryAPI, WorkedExampleReadsWordForWord) {
  CapturedLog log;
  const sdk::Error in =
      AnswerError<typename TypeParam::StatusType>(R"({"code":3,"message":"bad request","details":[
      {"@type":"corvellan.rpc.BadRequest","fieldViolations":[{"field":"name","description":"is required"},
                                                             {"field":"slug","description":"is too long"}]},
      {"@type":"corvellan.rpc.RequestInfo","requestId":"r1"}]})");
  const sdk::Error out = NewCorvellanError(in);
  EXPECT_EQ(
      out.message(),
      "a 400 error was returned from Corvellan: \"bad request\". The following fields have errors: name: is "
      "required, slug: is too long (request ID r1)");
  const auto* api = out.Find<provider::APIError>();
  ASSERT_NE(api, nullptr);
  EXPECT_EQ(api->statusCode, 400);
  // The log keeps the original text, which the returned error replaces. The two details are not
  // logged, as both already went into the message.
  EXPECT_EQ(log.messages, std::vector<std::string>{"Error received from the Corvellan API: " + in.message()});
}

// Seven of the nine details are logged, in order, followed by the line for the error itself: eight
// lines. The two RequestInfo details are not logged, and the later ID wins.
TYPED_TEST(EveryAPI, DetailsThatAddNothingAreLoggedOneLineEach) {
  CapturedLog log;
  const sdk::Error out =
      NewCorvellanError(AnswerError<typename TypeParam::StatusType>(R"({"code":5,"message":"gone",
      "details":[{"@type":"corvellan.rpc.RetryInfo","retryDelay":"30s"},{"@type":"apiStatusDetail"},
                 {"@type":"corvellan.rpc.Help","links":[]},{"@type":"corvellan.rpc.LocalizedMessage"},
                 {"@type":"corvellan.rpc.QuotaFailure"},{"@type":"corvellan.rpc.PreconditionFailure"},
                 {"@type":"corvellan.rpc.ResourceInfo","resourceName":"w-1"},
                 {"@type":"corvellan.rpc.RequestInfo","requestId":"first"},
                 {"@type":"corvellan.rpc.RequestInfo","requestId":"second"}]})"));
  EXPECT_EQ(out.message(), "a 404 error was returned from Corvellan: \"gone\" (request ID second)");
  ASSERT_EQ(log.messages.size(), 8u);
  const std::string from =
      " detail from a Corvellan API " + std::string(TypeParam::service()) + " service error: ";
  // The type is written without its dots here, while "apiStatusDetail" below stays as it is. In
  // the logged JSON "@type" comes last, although the answer had it first.
  EXPECT_EQ(log.messages[0], "Received a CorvellanRPCRetryInfo" + from +
                                 R"({"retryDelay":"30s","@type":"corvellan.rpc.RetryInfo"})");
  EXPECT_TRUE(log.messages[1].starts_with("Received a apiStatusDetail" + from)) << log.messages[1];
  EXPECT_TRUE(log.messages[6].starts_with("Received a CorvellanRPCResourceInfo" + from)) << log.messages[6];
  EXPECT_TRUE(log.messages[7].starts_with("Error received from the Corvellan API: ")) << log.messages[7];
}

// Violations run on across both BadRequest details, and the null entry is skipped without leaving
// a stray separator.
TYPED_TEST(EveryAPI, ViolationsOfEveryBadRequestInOrder) {
  const sdk::Error out =
      NewCorvellanError(AnswerError<typename TypeParam::StatusType>(R"({"code":9,"message":"m",
      "details":[{"@type":"corvellan.rpc.BadRequest","fieldViolations":[{"field":"a","description":"1"},null,
                   {"field":"b","description":"2"},{"field":"c","description":"3"}]},
                 {"@type":"corvellan.rpc.BadRequest","fieldViolations":[{"field":"d","description":"4"}]}]})"));
  EXPECT_EQ(out.message(),
            "a 400 error was returned from Corvellan: \"m\". The following fields have errors: a: 1, b: 2, "
            "c: 3, d: 4");
}

// The details that add nothing are still logged; no "Error received" line follows.
TYPED_TEST(EveryAPI, StatusWithoutMessageComesBackUnchangedAfterItsDetailsAreLogged) {
  CapturedLog log;
  const sdk::Error in = AnswerError<typename TypeParam::StatusType>(
      R"({"code":5,"details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"r"},
                              {"@type":"corvellan.rpc.RetryInfo","retryDelay":"30s"}]})");
  const sdk::Error out = NewCorvellanError(in);
  EXPECT_EQ(out.message(), in.message());
  // Without a message no APIError is attached, so a caller looking for a status code finds none.
  EXPECT_EQ(out.Find<provider::APIError>(), nullptr);
  EXPECT_EQ(log.messages,
            std::vector<std::string>{"Received a CorvellanRPCRetryInfo detail from a Corvellan API " +
                                     std::string(TypeParam::service()) + " service error: " +
                                     R"({"retryDelay":"30s","@type":"corvellan.rpc.RetryInfo"})"});
}

TEST(NewCorvellanError, StatusComesFromTheCodeAlone) {
  // Several codes share a status: 3, 9 and 11 all give 400. The last two rows, 17 and -1, stand
  // for values outside 0 to 16, which fall back to 500.
  const std::vector<std::pair<int, int>> codes = {
      {0, 200},  {1, 408},  {2, 500},  {3, 400},  {4, 504},  {5, 404},  {6, 409},
      {7, 403},  {8, 429},  {9, 400},  {10, 409}, {11, 400}, {12, 501}, {13, 500},
      {14, 503}, {15, 500}, {16, 401}, {17, 500}, {-1, 500},
  };
  for (auto [code, status] : codes) EXPECT_EQ(provider::HTTPStatusFromCode(code), status) << code;

  // With neither violations nor a request ID, the message ends at the closing quote.
  const sdk::Error out = NewCorvellanError(
      AnswerError<workload_models::CorvellanapiStatus>(R"({"code":5,"message":"no such workload"})"));
  EXPECT_EQ(out.message(), "a 404 error was returned from Corvellan: \"no such workload\"");
}

TEST(NewCorvellanError, TokenEndpointRefusals) {
  // Builds a token refusal as a request would report it: the RetrieveError sits in the cause,
  // below the request's own text, so the conversion has to look through the wrap.
  auto refused = [](int status) {
    sdk::http::Response r;
    r.status = status;
    sdk::Error cause = sdk::Error("cannot fetch token: refused").With(sdk::oauth2::RetrieveError{r});
    return sdk::Error::Wrap("GET \"https://h/workload/v1/stacks/s/workloads\"", std::move(cause));
  };
  EXPECT_EQ(NewCorvellanError(refused(401)).message(), "invalid Corvellan client secret");
  EXPECT_NE(NewCorvellanError(refused(401)).Find<provider::InvalidClientSecretError>(), nullptr);
  EXPECT_EQ(NewCorvellanError(refused(404)).message(), "invalid or unknown Corvellan client ID");
  EXPECT_NE(NewCorvellanError(refused(404)).Find<provider::InvalidClientIDError>(), nullptr);
  // Only 401 and 404 have a meaning of their own; other refusals keep their full text.
  for (int other : {403, 500})
    EXPECT_EQ(NewCorvellanError(refused(other)).message(), refused(other).message());

  // Nothing typed is attached here, so there is nothing to convert and the text passes through.
  const sdk::Error transport("GET \"https://h/x\": couldn't connect to server");
  EXPECT_EQ(NewCorvellanError(transport).message(), transport.message());
}

}  // namespace
