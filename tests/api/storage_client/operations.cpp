/*
 * Builds the table that the object storage client tests run through. Each row joins an operation's
 * documented method, path pattern and success status with a call, its parameters, the request they
 * must produce and a sample answer. The parameters hold characters that need escaping, while the
 * expected paths and queries are literals already escaped, so the client's encoding is compared
 * with fixed text. Operations builds the rows on its first call and keeps them, Operation looks
 * one up by id, and StartTime and EndTime give the metrics rows and the tests the same two
 * instants.
 */
#include "tests/api/storage_client/operations.h"

#include <algorithm>
#include <utility>

namespace storage_client_test {
namespace {

namespace sm = storage_models;
using client_table::kErrorAnswers;
using client_table::Parse;
using storage_client::ObjectStorage;

// Distinctive path values: each must reach the server as one escaped segment.
const std::string kStack = "st 1/x";    // st%201%2Fx
// Left bare, ".." would be read as a step up the path, so the dots have to be escaped as well.
const std::string kBucket = "..";       // %2E%2E
// An unescaped slash would split the user into two segments.
const std::string kUser = "u/1";        // u%2F1
// An unescaped question mark would end the path and start the query.
const std::string kAccessKey = "AK?1";  // AK%3F1
const std::string kBuckets = "/storage/v1/stacks/st%201%2Fx/buckets";
const std::string kCredentials = "/storage/v1/stacks/st%201%2Fx/users/u%2F1/credentials";

// Fixes the error model and the client type that the rows share, so a row names just its operation
// type; the remaining types are deduced.
template <class Op, class... Args>
Row MakeRow(Args&&... args) {
  return client_table::MakeRow<sm::CorvellanapiStatus, Op, ObjectStorage>(std::forward<Args>(args)...);
}

std::vector<Row> Build() {
  namespace bu = storage_client::buckets;
  namespace me = storage_client::metrics;
  namespace uc = storage_client::user_credentials;
  const std::string bucket = R"({"bucket":{"id":"b1","visibility":"PUBLIC"}})";
  const std::string metrics =
      R"({"status":"SUCCESS","data":{"vector":{"results":[{"value":{"unixTime":"1"}}]}}})";
  const std::string one_bucket = kBuckets + "/%2E%2E";
  // The times in their own zones, encoded.
  const std::string range =
      "end_time=2024-03-02T00%3A00%3A00.000Z&start_time=2024-03-01T02%3A00%3A00.000%2B02%3A00";

  // Queries are listed by key, so end_time comes before start_time although it is set later. The
  // cursor "c 1" becomes "c+1" in the query, where the path writes a space as %20, and the zone's
  // plus sign becomes %2B because a bare plus would be read as a space. The empty filter must not
  // appear. The two deletes have an empty sample to go with 204, and the credential list includes
  // a null entry.
  return {
      MakeRow<bu::CreateBucketOperation>(
          "CreateBucket", "buckets", "POST", "/storage/v1/stacks/{stack_id}/buckets", 200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.Buckets->CreateBucket(std::move(p)); },
          bu::CreateBucketParams{}.WithStackID(kStack).WithBody(
              sm::StorageCreateBucketRequest{.Label = "logs", .Region = "eu-west"}),
          kBuckets, "", bucket),
      MakeRow<bu::DeleteBucketOperation>(
          "DeleteBucket", "buckets", "DELETE", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}", 204,
          kErrorAnswers, [](ObjectStorage& s, auto p) { return s.Buckets->DeleteBucket(std::move(p)); },
          bu::DeleteBucketParams{}.WithStackID(kStack).WithBucketID(kBucket).WithForceDelete(true),
          one_bucket, "force_delete=true", ""),
      MakeRow<bu::GetBucketOperation>(
          "GetBucket", "buckets", "GET", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}", 200,
          kErrorAnswers, [](ObjectStorage& s, auto p) { return s.Buckets->GetBucket(std::move(p)); },
          bu::GetBucketParams{}.WithStackID(kStack).WithBucketID(kBucket), one_bucket, "", bucket),
      MakeRow<bu::GetBucketsOperation>(
          "GetBuckets", "buckets", "GET", "/storage/v1/stacks/{stack_id}/buckets", 200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.Buckets->GetBuckets(std::move(p)); },
          bu::GetBucketsParams{}
              .WithStackID(kStack)
              .WithPageRequestAfter("c 1")
              .WithPageRequestFilter("")
              .WithPageRequestFirst("10")
              .WithPageRequestSortBy("label"),
          kBuckets, "page_request.after=c+1&page_request.first=10&page_request.sort_by=label",
          R"({"pageInfo":{"endCursor":"c","totalCount":"1"},"results":[{"id":"b1"}]})"),
      MakeRow<bu::UpdateBucketOperation>(
          "UpdateBucket", "buckets", "PUT", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}", 200,
          kErrorAnswers, [](ObjectStorage& s, auto p) { return s.Buckets->UpdateBucket(std::move(p)); },
          bu::UpdateBucketParams{}.WithStackID(kStack).WithBucketID(kBucket).WithBody(
              sm::StorageUpdateBucketRequest{.Visibility = sm::StorageBucketVisibility("PUBLIC")}),
          one_bucket, "", bucket),
      MakeRow<me::GetBucketMetricsOperation>(
          "GetBucketMetrics", "metrics", "GET", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}/metrics",
          200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.Metrics->GetBucketMetrics(std::move(p)); },
          me::GetBucketMetricsParams{}
              .WithStackID(kStack)
              .WithBucketID(kBucket)
              .WithStartTime(StartTime())
              .WithEndTime(EndTime()),
          one_bucket + "/metrics", range, metrics),
      MakeRow<me::GetStackMetricsOperation>(
          "GetStackMetrics", "metrics", "GET", "/storage/v1/stacks/{stack_id}/metrics", 200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.Metrics->GetStackMetrics(std::move(p)); },
          me::GetStackMetricsParams{}.WithStackID(kStack).WithStartTime(StartTime()).WithEndTime(EndTime()),
          "/storage/v1/stacks/st%201%2Fx/metrics", range, metrics),
      MakeRow<uc::DeleteCredentialOperation>(
          "DeleteCredential", "user_credentials", "DELETE",
          "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/{access_key}", 204, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.UserCredentials->DeleteCredential(std::move(p)); },
          uc::DeleteCredentialParams{}.WithStackID(kStack).WithUserID(kUser).WithAccessKey(kAccessKey),
          kCredentials + "/AK%3F1", "", ""),
      MakeRow<uc::GenerateCredentialsOperation>(
          "GenerateCredentials", "user_credentials", "POST",
          "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/generate", 200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.UserCredentials->GenerateCredentials(std::move(p)); },
          uc::GenerateCredentialsParams{}.WithStackID(kStack).WithUserID(kUser), kCredentials + "/generate",
          "", R"({"accessKey":"AK1","secretKey":"s3cr3t-key"})"),
      MakeRow<uc::GetCredentialsOperation>(
          "GetCredentials", "user_credentials", "GET",
          "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials", 200, kErrorAnswers,
          [](ObjectStorage& s, auto p) { return s.UserCredentials->GetCredentials(std::move(p)); },
          uc::GetCredentialsParams{}.WithStackID(kStack).WithUserID(kUser), kCredentials, "",
          R"({"credentials":[{"accessKey":"AK1"},null]})"),
  };
}

}  // namespace

// This instant is midnight UTC on 1 March. Its offset puts a plus sign into the metrics queries,
// which a UTC time would not do.
const sdk::openapi::DateTime& StartTime() {
  static const auto t = sdk::openapi::DateTime::FromCivil(2024, 3, 1, 2, 0, 0, 0, 2 * 3600);
  return t;
}

const sdk::openapi::DateTime& EndTime() {
  static const auto t = sdk::openapi::DateTime::FromCivil(2024, 3, 2, 0, 0, 0);
  return t;
}

// The rows are built once and live until the program ends, so references to them stay valid. Build
// reads this file's string constants, so the first call must come after they are initialized, for
// example from a running test.
const std::vector<Row>& Operations() {
  static const std::vector<Row> rows = Build();
  return rows;
}

// The id must be in the table, spelled in the same case, since the search result is dereferenced
// at once.
const Row& Operation(std::string_view id) { return *std::ranges::find(Operations(), id, &Row::id); }

}  // namespace storage_client_test
