#include "tests/api/storage_client/operations.h"

#include <algorithm>
#include <utility>

namespace storage_client_test {
namespace {

namespace sm = storage_models;
using operation_rows::Parse;
using storage_client::ObjectStorage;

// Distinctive path values: each is bound unchanged, for the runtime to escape as one segment.
const std::string kStack = "st 1/x";
const std::string kBucket = "..";
const std::string kUser = "u/1";
const std::string kAccessKey = "AK?1";

template <class Op, class Call>
Row MakeRow(std::string group, std::string method, std::string pattern, Call call, typename Op::Params filled,
            Wire wire, std::string sample) {
  return operation_rows::MakeRow<Op, ObjectStorage>(std::move(group), std::move(method), std::move(pattern),
                                                    call, std::move(filled), std::move(wire),
                                                    std::move(sample));
}

std::vector<Row> Build() {
  namespace bu = storage_client::buckets;
  namespace me = storage_client::metrics;
  namespace uc = storage_client::user_credentials;
  const std::string bucket = R"({"bucket":{"id":"b1","visibility":"PUBLIC"}})";
  const std::string metrics =
      R"({"status":"SUCCESS","data":{"vector":{"results":[{"value":{"unixTime":"1"}}]}}})";
  const std::map<std::string, std::string> in_stack = {{"stack_id", kStack}};
  const std::map<std::string, std::string> one_bucket = {{"bucket_id", kBucket}, {"stack_id", kStack}};
  const std::map<std::string, std::string> one_user = {{"stack_id", kStack}, {"user_id", kUser}};
  const std::map<std::string, std::vector<std::string>> range = {
      {"end_time", {"2024-03-02T00:00:00.000Z"}}, {"start_time", {"2024-03-01T02:00:00.000+02:00"}}};

  return {
      MakeRow<bu::CreateBucketOperation>(
          "buckets", "POST", "/storage/v1/stacks/{stack_id}/buckets",
          [](ObjectStorage& s, auto p) { return s.Buckets->CreateBucket(std::move(p)); },
          bu::CreateBucketParams{}.WithStackID(kStack).WithBody(
              sm::StorageCreateBucketRequest{.Label = "logs", .Region = "eu-west"}),
          {in_stack, {}, "{\"label\":\"logs\",\"region\":\"eu-west\"}\n"}, bucket),
      MakeRow<bu::DeleteBucketOperation>(
          "buckets", "DELETE", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}",
          [](ObjectStorage& s, auto p) { return s.Buckets->DeleteBucket(std::move(p)); },
          bu::DeleteBucketParams{}.WithStackID(kStack).WithBucketID(kBucket).WithForceDelete(true),
          {one_bucket, {{"force_delete", {"true"}}}, std::nullopt}, ""),
      MakeRow<bu::GetBucketOperation>(
          "buckets", "GET", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}",
          [](ObjectStorage& s, auto p) { return s.Buckets->GetBucket(std::move(p)); },
          bu::GetBucketParams{}.WithStackID(kStack).WithBucketID(kBucket), {one_bucket, {}, std::nullopt},
          bucket),
      MakeRow<bu::GetBucketsOperation>(
          "buckets", "GET", "/storage/v1/stacks/{stack_id}/buckets",
          [](ObjectStorage& s, auto p) { return s.Buckets->GetBuckets(std::move(p)); },
          bu::GetBucketsParams{}
              .WithStackID(kStack)
              .WithPageRequestAfter("c 1")
              .WithPageRequestFilter("")
              .WithPageRequestFirst("10")
              .WithPageRequestSortBy("label"),
          {in_stack,
           {{"page_request.after", {"c 1"}},
            {"page_request.first", {"10"}},
            {"page_request.sort_by", {"label"}}},
           std::nullopt},
          R"({"pageInfo":{"endCursor":"c","totalCount":"1"},"results":[{"id":"b1"}]})"),
      MakeRow<bu::UpdateBucketOperation>(
          "buckets", "PUT", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}",
          [](ObjectStorage& s, auto p) { return s.Buckets->UpdateBucket(std::move(p)); },
          bu::UpdateBucketParams{}.WithStackID(kStack).WithBucketID(kBucket).WithBody(
              sm::StorageUpdateBucketRequest{.Visibility = sm::StorageBucketVisibility("PUBLIC")}),
          {one_bucket, {}, "{\"visibility\":\"PUBLIC\"}\n"}, bucket),
      MakeRow<me::GetBucketMetricsOperation>(
          "metrics", "GET", "/storage/v1/stacks/{stack_id}/buckets/{bucket_id}/metrics",
          [](ObjectStorage& s, auto p) { return s.Metrics->GetBucketMetrics(std::move(p)); },
          me::GetBucketMetricsParams{}
              .WithStackID(kStack)
              .WithBucketID(kBucket)
              .WithStartTime(StartTime())
              .WithEndTime(EndTime()),
          {one_bucket, range, std::nullopt}, metrics),
      MakeRow<me::GetStackMetricsOperation>(
          "metrics", "GET", "/storage/v1/stacks/{stack_id}/metrics",
          [](ObjectStorage& s, auto p) { return s.Metrics->GetStackMetrics(std::move(p)); },
          me::GetStackMetricsParams{}.WithStackID(kStack).WithStartTime(StartTime()).WithEndTime(EndTime()),
          {in_stack, range, std::nullopt}, metrics),
      MakeRow<uc::DeleteCredentialOperation>(
          "user_credentials", "DELETE",
          "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/{access_key}",
          [](ObjectStorage& s, auto p) { return s.UserCredentials->DeleteCredential(std::move(p)); },
          uc::DeleteCredentialParams{}.WithStackID(kStack).WithUserID(kUser).WithAccessKey(kAccessKey),
          {{{"access_key", kAccessKey}, {"stack_id", kStack}, {"user_id", kUser}}, {}, std::nullopt}, ""),
      MakeRow<uc::GenerateCredentialsOperation>(
          "user_credentials", "POST", "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials/generate",
          [](ObjectStorage& s, auto p) { return s.UserCredentials->GenerateCredentials(std::move(p)); },
          uc::GenerateCredentialsParams{}.WithStackID(kStack).WithUserID(kUser), {one_user, {}, std::nullopt},
          R"({"accessKey":"AK1","secretKey":"s3cr3t-key"})"),
      MakeRow<uc::GetCredentialsOperation>(
          "user_credentials", "GET", "/storage/v1/stacks/{stack_id}/users/{user_id}/credentials",
          [](ObjectStorage& s, auto p) { return s.UserCredentials->GetCredentials(std::move(p)); },
          uc::GetCredentialsParams{}.WithStackID(kStack).WithUserID(kUser), {one_user, {}, std::nullopt},
          R"({"credentials":[{"accessKey":"AK1"},null]})"),
  };
}

}  // namespace

const sdk::openapi::DateTime& StartTime() {
  static const auto t = sdk::openapi::DateTime::FromCivil(2024, 3, 1, 2, 0, 0, 0, 2 * 3600);
  return t;
}

const sdk::openapi::DateTime& EndTime() {
  static const auto t = sdk::openapi::DateTime::FromCivil(2024, 3, 2, 0, 0, 0);
  return t;
}

const std::vector<Row>& Operations() {
  static const std::vector<Row> rows = Build();
  return rows;
}

const Row& Operation(std::string_view id) { return *std::ranges::find(Operations(), id, &Row::id); }

}  // namespace storage_client_test
