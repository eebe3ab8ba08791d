// How every networking operation reads its answers: the texts of all its answers, which of them carry a code
// and the API status, and the statuses the operation does not document.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/api_status.h"
#include "tests/api/ipam_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

using ipam_client_test::AnswerText;
using ipam_client_test::Operations;
using ipam_client_test::Row;
namespace oa = sdk::openapi;

// The "@type" entry makes the details carry a typed record, so a decoder that dropped details
// would be noticed once the rendered status is compared.
const std::string kStatus =
    R"({"code":5,"message":"network not found","details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"r-1"}]})";
// Held as std::string so that they can be joined with + to the status code and the payload text
// below.
const std::string kUnexpected(sdk::rest::kUnexpectedSuccess);
const std::string kUndocumented(sdk::rest::kUndocumentedStatus);

// Turns an operation ID into the stem of its answer names, "GetNetwork" into "getNetwork". The
// cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string LowerFirst(std::string id) {
  id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
  return id;
}

// Gives the message that the decoder itself produces for a body, so that a test can demand this
// exact text from the client instead of spelling it out.
template <class T>
std::string DecoderError(const std::string& body) {
  T value{};
  auto read = oa::ReadJSON(body, value);
  return read ? "(no error)" : read.error().message();
}

// Each test gets a new transport and client. The transport is declared first because members are
// initialised in declaration order and root is built from it.
class NetworkingAnswers : public ::testing::Test {
 protected:
  // Sets the answer, then calls the operation without a parameters record, since only the reading
  // of the answer matters here.
  client_table::Outcome Answered(const Row& row, int code, const std::string& body) {
    transport->Answer(code, body);
    return row.call(*root, false);
  }

  std::shared_ptr<fake::RecordingTransport> transport = std::make_shared<fake::RecordingTransport>();
  std::shared_ptr<ipam_client::BrenvossNetworking> root = ipam_client::New(transport);
  // Rendered from the decoded model rather than compared with kStatus, because answers print the
  // model's rendering and not the raw body.
  const std::string status = oa::Render(oa::ParseJSON<ipam_models::APIStatus>(kStatus).value());
};

// The 30 rows with error answers give four texts each and the 3 without give one each: 30 * 4 + 3
// = 123.
TEST_F(NetworkingAnswers, EveryAnswerTextFollowsTheFormula) {
  int texts = 0;
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    const auto ok = Answered(row, row.success, row.sample);
    if (row.success == 204) {
      EXPECT_EQ(ok.kind, "NoContent");
      EXPECT_EQ(ok.text, AnswerText(row, 204, LowerFirst(row.id) + "NoContent", nullptr));
      // Checked apart from AnswerText: an answer without a payload still ends in a space.
      EXPECT_TRUE(ok.text.ends_with("NoContent ")) << ok.text;
    } else {
      EXPECT_EQ(ok.kind, "OK");
      EXPECT_FALSE(ok.empty) << "the sample fills the payload";
      EXPECT_EQ(ok.text, AnswerText(row, 200, LowerFirst(row.id) + "OK", &ok.payload));
    }
    ++texts;
    // These operations document no error answers, so there are no typed texts to compare; the next
    // test covers their errors.
    if (!row.error_answers) continue;

    struct Case {
      int code;
      std::string kind;
      std::string name;
    };
    // The first two names are in lower camel case, while the catch-all keeps the ID as it is:
    // "getNetworkOK" beside "GetNetwork default". 404 stands for every status without an answer of
    // its own.
    const std::vector<Case> cases = {
        {401, "Unauthorized", LowerFirst(row.id) + "Unauthorized"},
        {500, "InternalServerError", LowerFirst(row.id) + "InternalServerError"},
        {404, "Default", row.id + " default"},
    };
    for (const auto& c : cases) {
      const auto got = Answered(row, c.code, kStatus);
      EXPECT_EQ(got.kind, c.kind) << got.text;
      // The API status is decoded, and only the catch-all answer tells its code.
      EXPECT_EQ(got.payload, status);
      EXPECT_EQ(got.code, c.kind == "Default" ? c.code : 0);
      EXPECT_EQ(got.text, AnswerText(row, c.code, c.name, &status));
      ++texts;
    }
  }
  // The total fails the test if rows vanish from the table or change their error flag, which the
  // loop alone would pass over.
  EXPECT_EQ(texts, 123);
}

TEST_F(NetworkingAnswers, UndocumentedStatusesAndBadBodies) {
  const std::string no_status = oa::Render(ipam_models::APIStatus{});
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    // The success status that belongs to the other kind of operation, which is undocumented here.
    const int other_success = row.success == 204 ? 200 : 204;
    if (!row.error_answers) {
      // The runtime's generic error: the body is not read and nothing carries a code.
      for (int code : {other_success, 202, 401, 404, 500}) {
        // Even 401 and 500 stay generic here, and the text ends in "{}" although a full status was
        // sent.
        const auto got = Answered(row, code, kStatus);
        EXPECT_EQ(got.kind, "APIError " + kUndocumented) << code;
        EXPECT_EQ(got.code, code);
        EXPECT_EQ(got.text, kUndocumented + " (status " + std::to_string(code) + "): {}");
        EXPECT_EQ(got.payload, "") << "no API status on the error";
      }
      continue;
    }
    // Success-class codes that the operation does not document still go through the catch-all's
    // decoding: the empty body gives an empty status as the payload, kStatus gives the full one.
    for (const auto& [code, body] :
         std::vector<std::pair<int, std::string>>{{other_success, ""}, {202, kStatus}}) {
      const auto got = Answered(row, code, body);
      EXPECT_EQ(got.kind, "APIError " + kUnexpected) << code;
      EXPECT_EQ(got.code, code);
      EXPECT_EQ(got.text, kUnexpected + " (status " + std::to_string(code) +
                              "): {\"Payload\":" + (body.empty() ? no_status : status) + "}");
    }
    // An empty error body does not change the kind of answer; only its status stays empty.
    const auto empty = Answered(row, 401, "");
    EXPECT_EQ(empty.kind, "Unauthorized");
    EXPECT_TRUE(empty.empty) << empty.payload;
    const auto forbidden = Answered(row, 403, "");
    EXPECT_EQ(forbidden.kind, "Default");
    EXPECT_EQ(forbidden.code, 403);

    // When the error body cannot be decoded, the decoder's error takes the place of the
    // InternalServerError answer.
    const auto broken_status = Answered(row, 500, "{not json");
    EXPECT_EQ(broken_status.kind, "error");
    EXPECT_EQ(broken_status.text, DecoderError<ipam_models::APIStatus>("{not json"));
  }
}

TEST_F(NetworkingAnswers, SuccessBodiesAreDecodedOrTheDecodersErrorComesBack) {
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.id);
    // One body is broken JSON, the other is valid JSON of the wrong shape, an array where an
    // object belongs.
    for (const std::string body : {"{not json", "[1]"}) {
      const auto got = Answered(row, row.success, body);
      if (row.success == 204) {
        EXPECT_EQ(got.kind, "NoContent") << "the body of a 204 is not read";
        continue;
      }
      EXPECT_EQ(got.kind, "error") << body;
      // Reached only by operations with a payload, since the 204 branch has already moved on.
      EXPECT_EQ(got.text, row.decoder_error(body));
    }
    if (row.success == 204) continue;
    // An empty body is no error: the payload stays empty.
    const auto blank = Answered(row, row.success, "");
    EXPECT_EQ(blank.kind, "OK") << blank.text;
    EXPECT_TRUE(blank.empty) << blank.payload;
  }
}

}  // namespace
