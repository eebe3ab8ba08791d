// Every object storage operation over a recording transport: what each binds onto the request, how each
// kind of answer comes back, and the exact text of every answer.
#include <gtest/gtest.h>

#include "sdk/rest/api_error.h"
#include "tests/api/common_client/answer_checks.h"
#include "tests/api/common_client/request_checks.h"
#include "tests/api/storage_client/operations.h"
#include "tests/support/recording_transport/recording_transport.h"

namespace {

namespace oa = sdk::openapi;
namespace sm = storage_models;
using storage_client_test::Operation;
using storage_client_test::Operations;
using storage_client_test::Row;

// The failure body for the error answers set in this file. Its detail lists "@type" before
// "requestId" but is rendered with "@type" last, so payloads are compared with the parsed and
// rendered status, not with this text.
const std::string kStatus =
    R"({"code":16,"message":"token expired","details":[{"@type":"corvellan.rpc.RequestInfo","requestId":"r-1"}]})";

// GoogleTest builds a new fixture for every test, so requests recorded in one test cannot show up
// in another. The client is made from the transport the test holds, which must therefore stay
// declared above it.
class StorageClient : public ::testing::Test {
 protected:
  std::shared_ptr<fake::RecordingTransport> transport = std::make_shared<fake::RecordingTransport>();
  std::shared_ptr<storage_client::ObjectStorage> client = storage_client::New(transport);
};

TEST_F(StorageClient, EveryOperationSendsItsMethodPathQueryAndBody) {
  // The checks in this file walk whatever rows the table holds, so a row lost from it would
  // quietly go untested without this count.
  ASSERT_EQ(Operations().size(), 10u);
  client_table::ExpectRequestsSent(Operations(), *client, *transport);
  // The two bodies, as the platform reads them.
  EXPECT_EQ(Operation("CreateBucket").body, "{\"label\":\"logs\",\"region\":\"eu-west\"}\n");
  // The newline at the end is part of the expected text, so a JSON writer that leaves it out fails
  // here.
  EXPECT_EQ(Operation("UpdateBucket").body, "{\"visibility\":\"PUBLIC\"}\n");
}

TEST_F(StorageClient, EveryOperationReadsItsAnswersByStatus) {
  for (const Row& row : Operations()) {
    client_table::ExpectAnswersByStatus<sm::CorvellanapiStatus>(
        row, *client, [&](int code, std::string body) { transport->Answer(code, std::move(body)); }, kStatus);
  }
}

// The texts as the API documents them: %d the answer's code, %+v its payload with field names.
TEST_F(StorageClient, TheFortyAnswerTextsAreExactly) {
  // An expected text for one operation and status. The placeholders in format are replaced by
  // plain string edits, not by printf, so %+v can stand for a payload that is already text.
  struct Case {
    std::string id;
    int code;
    std::string format;
  };
  // The expected texts keep the path pattern with its braces even though the calls fill in real
  // values, so the table's stack "st 1/x" must not appear in them.
  const std::string b = "/storage/v1/stacks/{stack_id}/buckets";
  const std::string one = b + "/{bucket_id}";
  const std::string users = "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials";
  const std::string bm = one + "/metrics";
  const std::string stack = "/storage/v1/stacks/{stack_id}/metrics";
  // Every operation has four cases: its success status, 401, 500 and one code without an answer of
  // its own, which falls to the default. That last code varies (409, 404, 400, 429, 403) since the
  // default must report the code it received. The 204 texts have no payload placeholder and end in
  // a space.
  const std::vector<Case> cases = {
      {"CreateBucket", 200, "[POST " + b + "][%d] createBucketOK  %+v"},
      {"CreateBucket", 401, "[POST " + b + "][%d] createBucketUnauthorized  %+v"},
      {"CreateBucket", 500, "[POST " + b + "][%d] createBucketInternalServerError  %+v"},
      {"CreateBucket", 409, "[POST " + b + "][%d] CreateBucket default  %+v"},
      {"DeleteBucket", 204, "[DELETE " + one + "][%d] deleteBucketNoContent "},
      {"DeleteBucket", 401, "[DELETE " + one + "][%d] deleteBucketUnauthorized  %+v"},
      {"DeleteBucket", 500, "[DELETE " + one + "][%d] deleteBucketInternalServerError  %+v"},
      {"DeleteBucket", 404, "[DELETE " + one + "][%d] DeleteBucket default  %+v"},
      {"GetBucket", 200, "[GET " + one + "][%d] getBucketOK  %+v"},
      {"GetBucket", 401, "[GET " + one + "][%d] getBucketUnauthorized  %+v"},
      {"GetBucket", 500, "[GET " + one + "][%d] getBucketInternalServerError  %+v"},
      {"GetBucket", 404, "[GET " + one + "][%d] GetBucket default  %+v"},
      {"GetBuckets", 200, "[GET " + b + "][%d] getBucketsOK  %+v"},
      {"GetBuckets", 401, "[GET " + b + "][%d] getBucketsUnauthorized  %+v"},
      {"GetBuckets", 500, "[GET " + b + "][%d] getBucketsInternalServerError  %+v"},
      {"GetBuckets", 400, "[GET " + b + "][%d] GetBuckets default  %+v"},
      {"UpdateBucket", 200, "[PUT " + one + "][%d] updateBucketOK  %+v"},
      {"UpdateBucket", 401, "[PUT " + one + "][%d] updateBucketUnauthorized  %+v"},
      {"UpdateBucket", 500, "[PUT " + one + "][%d] updateBucketInternalServerError  %+v"},
      {"UpdateBucket", 404, "[PUT " + one + "][%d] UpdateBucket default  %+v"},
      {"GetBucketMetrics", 200, "[GET " + bm + "][%d] getBucketMetricsOK  %+v"},
      {"GetBucketMetrics", 401, "[GET " + bm + "][%d] getBucketMetricsUnauthorized  %+v"},
      {"GetBucketMetrics", 500, "[GET " + bm + "][%d] getBucketMetricsInternalServerError  %+v"},
      {"GetBucketMetrics", 404, "[GET " + bm + "][%d] GetBucketMetrics default  %+v"},
      {"GetStackMetrics", 200, "[GET " + stack + "][%d] getStackMetricsOK  %+v"},
      {"GetStackMetrics", 401, "[GET " + stack + "][%d] getStackMetricsUnauthorized  %+v"},
      {"GetStackMetrics", 500, "[GET " + stack + "][%d] getStackMetricsInternalServerError  %+v"},
      {"GetStackMetrics", 429, "[GET " + stack + "][%d] GetStackMetrics default  %+v"},
      {"DeleteCredential", 204, "[DELETE " + users + "/{access_key}][%d] deleteCredentialNoContent "},
      {"DeleteCredential", 401, "[DELETE " + users + "/{access_key}][%d] deleteCredentialUnauthorized  %+v"},
      {"DeleteCredential", 500,
       "[DELETE " + users + "/{access_key}][%d] deleteCredentialInternalServerError  %+v"},
      {"DeleteCredential", 404, "[DELETE " + users + "/{access_key}][%d] DeleteCredential default  %+v"},
      {"GenerateCredentials", 200, "[POST " + users + "/generate][%d] generateCredentialsOK  %+v"},
      {"GenerateCredentials", 401, "[POST " + users + "/generate][%d] generateCredentialsUnauthorized  %+v"},
      {"GenerateCredentials", 500,
       "[POST " + users + "/generate][%d] generateCredentialsInternalServerError  %+v"},
      {"GenerateCredentials", 403, "[POST " + users + "/generate][%d] GenerateCredentials default  %+v"},
      {"GetCredentials", 200, "[GET " + users + "][%d] getCredentialsOK  %+v"},
      {"GetCredentials", 401, "[GET " + users + "][%d] getCredentialsUnauthorized  %+v"},
      {"GetCredentials", 500, "[GET " + users + "][%d] getCredentialsInternalServerError  %+v"},
      {"GetCredentials", 404, "[GET " + users + "][%d] GetCredentials default  %+v"},
  };
  ASSERT_EQ(cases.size(), 40u);
  const std::string status = oa::Render(oa::ParseJSON<sm::CorvellanapiStatus>(kStatus).value());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id + " " + std::to_string(c.code));
    const Row& row = Operation(c.id);
    // The table decides which body is sent: 204 is the success status of DeleteBucket and gets its
    // empty sample, while 404 gets kStatus.
    const bool success = c.code == row.success;
    transport->Answer(c.code, success ? row.sample : kStatus);
    const auto got = row.call(*client, false);
    std::string want = c.format;
    // The format must contain %d, because replace throws when find returns npos. For GetBucket and
    // 404, "[%d] GetBucket default  %+v" first becomes "[404] GetBucket default  %+v", and the
    // next line puts in the payload.
    want.replace(want.find("%d"), 2, std::to_string(c.code));
    // The payload comes from the answer under test, so this comparison proves just the text around
    // it. Its content is checked against the rendered status for failures, and by the literal
    // texts after the loop for two answers.
    if (auto v = want.find("%+v"); v != std::string::npos) want.replace(v, 3, got.payload);
    EXPECT_EQ(got.text, want);
    if (!success) {
      EXPECT_EQ(got.payload, status);
    }
    EXPECT_EQ(got.payload.empty(), c.code == 204);
  }
  // The payload shows field names and values, the secret key masked.
  transport->Answer(200, R"({"accessKey":"AK1","secretKey":"s3cr3t-key"})");
  EXPECT_EQ(Operation("GenerateCredentials").call(*client, false).text,
            "[POST " + users +
                R"(/generate][200] generateCredentialsOK  {"accessKey":"AK1","secretKey":"********"})");
  transport->Answer(404, kStatus);
  EXPECT_EQ(
      Operation("GetBucket").call(*client, false).text,
      "[GET " + one + "][404] GetBucket default  " +
          R"({"code":16,"message":"token expired","details":[{"requestId":"r-1","@type":"corvellan.rpc.RequestInfo"}]})");
}

TEST_F(StorageClient, OptionalQueriesAreSentOnlyWhenSet) {
  namespace bu = storage_client::buckets;
  namespace me = storage_client::metrics;
  using Query = std::map<std::string, std::vector<std::string>>;
  // Runs one call on an emptied transport and returns the query of its first request. The marker
  // key for a call that sent nothing keeps such a call from passing as one with an empty query.
  auto query = [this](auto call) {
    transport->Clear();
    transport->Answer(200, "{}");
    (void)call();
    const auto sent = transport->Operations();
    return sent.empty() ? Query{{"(nothing sent)", {}}} : sent[0].request.query_params();
  };
  // Deleting has its own helper because it is answered with 204, not the 200 that query sets.
  // Clear drops earlier requests, so index 0 is this call's, and at throws if nothing was sent.
  auto remove = [&](std::optional<bool> force) {
    transport->Answer(204);
    transport->Clear();
    auto params = bu::DeleteBucketParams{}.WithStackID("s").WithBucketID("b").WithForceDelete(force);
    EXPECT_TRUE(client->Buckets->DeleteBucket(params));
    return transport->Operations().at(0).request.query_params();
  };
  EXPECT_EQ(remove(std::nullopt), Query{});
  EXPECT_EQ(remove(true), (Query{{"force_delete", {"true"}}}));
  // An explicit false is sent, so the flag has three states; leaving it out when false would make
  // this the same as the unset case.
  EXPECT_EQ(remove(false), (Query{{"force_delete", {"false"}}}));

  EXPECT_EQ(query([&] { return client->Buckets->GetBuckets(bu::GetBucketsParams{}.WithStackID("s")); }),
            Query{});
  // Empty paging texts count as unset, unlike a false flag. No stack ID is given either, and the
  // call still has to send a request, or query would return its marker.
  EXPECT_EQ(query([&] {
              return client->Buckets->GetBuckets(bu::GetBucketsParams{}
                                                     .WithPageRequestAfter("")
                                                     .WithPageRequestFilter("")
                                                     .WithPageRequestFirst("")
                                                     .WithPageRequestSortBy(""));
            }),
            Query{});
  EXPECT_EQ(
      query([&] { return client->Buckets->GetBuckets(bu::GetBucketsParams{}.WithPageRequestFirst("10")); }),
      (Query{{"page_request.first", {"10"}}}));

  auto stack = [&](std::optional<oa::DateTime> start, std::optional<oa::DateTime> end) {
    return query([&] {
      return client->Metrics->GetStackMetrics(
          me::GetStackMetricsParams{}.WithStartTime(start).WithEndTime(end));
    });
  };
  EXPECT_EQ(stack(std::nullopt, std::nullopt), Query{});
  // A time keeps its own zone; the unset instant is still a time and is sent.
  EXPECT_EQ(stack(storage_client_test::StartTime(), std::nullopt),
            (Query{{"start_time", {"2024-03-01T02:00:00.000+02:00"}}}));
  // Whether the optional holds a value decides what is sent, not the value itself, so a
  // default-built end time goes out as year 1. The map sorts its keys, which puts end_time first.
  EXPECT_EQ(
      stack(oa::DateTime::FromCivil(2024, 3, 1, 0, 0, 0), oa::DateTime()),
      (Query{{"end_time", {"0001-01-01T00:00:00.000Z"}}, {"start_time", {"2024-03-01T00:00:00.000Z"}}}));
}

TEST_F(StorageClient, CredentialsAreGeneratedByAPostWithoutABodyAndListedWithoutSecrets) {
  namespace uc = storage_client::user_credentials;
  transport->Answer(200, R"({"accessKey":"AK1","secretKey":"s3cr3t-key"})");
  auto generated = client->UserCredentials->GenerateCredentials(
      uc::GenerateCredentialsParams{}.WithStackID("s").WithUserID("u").WithContext(
          sdk::Context::Background()));
  ASSERT_TRUE(generated) << generated.error().message();
  EXPECT_EQ(generated->GetPayload().AccessKey, "AK1");
  EXPECT_EQ(generated->GetPayload().SecretKey, "s3cr3t-key");
  // The getter hands out the real secret key, which the caller needs, while the answer's printable
  // text must not contain it.
  EXPECT_EQ(generated->Error().find("s3cr3t-key"), std::string::npos);
  const auto sent = transport->Operations();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].operation.method, "POST");
  // No body at all is expected, which the optional tells apart from an empty one.
  EXPECT_FALSE(sent[0].request.body().has_value());

  transport->Answer(200, R"({"credentials":[]})");
  auto listed = client->UserCredentials->GetCredentials(uc::NewGetCredentialsParams());
  ASSERT_TRUE(listed);
  // An empty list must arrive as a present list with no entries; the two checks tell it from an
  // answer that lacks the list.
  ASSERT_TRUE(listed->GetPayload().Credentials.has_value());
  EXPECT_TRUE(listed->GetPayload().Credentials->empty());
}

}  // namespace
