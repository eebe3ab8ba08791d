// The client over HTTPS against the fake platform's object storage service: what the service fills in,
// refuses and answers, as the provider's tests rely on it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "api/storage/storage_client/object_storage_client.h"
#include "sdk/http/curl_transport.h"
#include "sdk/rest/runtime.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_storage/storage_api.h"

namespace {

namespace oa = sdk::openapi;
namespace sm = storage_models;
namespace bu = storage_client::buckets;
namespace me = storage_client::metrics;
namespace uc = storage_client::user_credentials;

constexpr char kStack[] = "stack-1";

// Runs the real client stack (runtime, HTTP client, curl transport) against a platform that
// belongs to the fixture, so each test starts with no buckets or keys and its IDs count from
// bkt-0001.
class StorageService : public ::testing::Test {
 protected:
  // The two debug variables are cleared before the runtime is built, so their values in the
  // caller's environment cannot reach it. Authentication is switched off because this client is
  // given no credentials, and curl gets the platform's own CA file so that it accepts the
  // certificate.
  StorageService() : api(platform) {
    ::unsetenv("SWAGGER_DEBUG");
    ::unsetenv("DEBUG");
    platform.RequireAuth(false);
    auto curl = std::make_shared<sdk::http::CurlTransport>(
        sdk::http::CurlTransport::Options{.ca_file = platform.CAFile(), .ca_dir = {}});
    client = storage_client::New(std::make_shared<sdk::rest::Runtime>(sdk::rest::Runtime::Config{
        .host = platform.Host(), .client = std::make_shared<sdk::http::Client>(curl)}));
  }

  // Completes parameters of whatever type by setting their public fields directly. A stack or
  // context set by the caller is overwritten.
  template <class Params>
  static Params In(Params params) {
    params.Context = sdk::Context::Background();
    params.StackID = kStack;
    return params;
  }

  sdk::Result<bu::CreateBucketOK> Create(std::string label, std::string region) {
    return client->Buckets->CreateBucket(In(bu::CreateBucketParams{}.WithBody(
        sm::StorageCreateBucketRequest{.Label = std::move(label), .Region = std::move(region)})));
  }

  // The status code of a catch-all answer, or 0.
  template <class Default, class Result>
  static int CodeOf(const Result& r) {
    // Success gives 0, and so does an error of any type other than Default. A test that expects a
    // code therefore also proves that the failure came back as the catch-all answer.
    if (r) return 0;
    const auto* other = r.error().template Find<Default>();
    return other ? other->Code() : 0;
  }

  // The platform has to be declared before the API, whose initializer takes it. Members are
  // destroyed in reverse order, so the client goes first and the platform last.
  fake::Platform platform;
  fake::StorageAPI api;
  std::shared_ptr<storage_client::ObjectStorage> client;
};

TEST_F(StorageService, ABucketGetsItsIDEndpointTimesAndVisibilityFromThePlatform) {
  auto created = Create("logs", "eu-west");
  ASSERT_TRUE(created) << created.error().message();
  const auto& bucket = *created->Payload.Bucket;
  EXPECT_EQ(bucket.ID, "bkt-0001");
  EXPECT_EQ(bucket.EndpointURL, "https://bkt-0001.eu-west.storage.corvellan.test");
  EXPECT_EQ(bucket.Label, "logs");
  EXPECT_EQ(bucket.Region, "eu-west");
  EXPECT_FALSE(bucket.CreatedAt.IsZero());
  EXPECT_EQ(bucket.UpdatedAt, bucket.CreatedAt);
  ASSERT_TRUE(bucket.Visibility);
  EXPECT_EQ(bucket.Visibility->str(), "PRIVATE");

  // The different region does not help: the label is taken for the stack as a whole.
  EXPECT_EQ(CodeOf<bu::CreateBucketDefault>(Create("logs", "us-east")), 409) << "one label per stack";
  // An empty label is left out of the JSON body, so the service sees a request without one.
  EXPECT_EQ(CodeOf<bu::CreateBucketDefault>(Create("", "us-east")), 400);

  // The request carries just the visibility, so the label read back below shows that an update
  // leaves it alone.
  auto updated = client->Buckets->UpdateBucket(In(bu::UpdateBucketParams{}.WithBucketID(bucket.ID).WithBody(
      sm::StorageUpdateBucketRequest{.Visibility = sm::StorageBucketVisibility("PUBLIC")})));
  ASSERT_TRUE(updated) << updated.error().message();
  EXPECT_EQ(updated->Payload.Bucket->Visibility->str(), "PUBLIC");
  EXPECT_EQ(updated->Payload.Bucket->Label, "logs");
  // The values are case-sensitive. The client sends "public" as it stands, and the refusal is the
  // service's own 400.
  auto refused = client->Buckets->UpdateBucket(In(bu::UpdateBucketParams{}.WithBucketID(bucket.ID).WithBody(
      sm::StorageUpdateBucketRequest{.Visibility = sm::StorageBucketVisibility("public")})));
  EXPECT_EQ(CodeOf<bu::UpdateBucketDefault>(refused), 400);
  EXPECT_EQ(
      CodeOf<bu::GetBucketDefault>(client->Buckets->GetBucket(In(bu::GetBucketParams{}.WithBucketID("x")))),
      404);
}

TEST_F(StorageService, BucketsAreListedPageByPageAndAFullOneIsDeletedOnlyByForce) {
  // Creation order fixes the IDs used below: a is bkt-0001, b is bkt-0002 and c is bkt-0003.
  for (const char* label : {"a", "b", "c"}) ASSERT_TRUE(Create(label, "eu-west"));
  // A page size of 2 over three buckets gives a and b, then c. Sizes and counts travel as text,
  // and TotalCount covers the whole list, not the page.
  auto first = client->Buckets->GetBuckets(In(bu::GetBucketsParams{}.WithPageRequestFirst("2")));
  ASSERT_TRUE(first) << first.error().message();
  ASSERT_EQ(first->Payload.Results->size(), 2u);
  EXPECT_TRUE(first->Payload.PageInfo->HasNextPage);
  EXPECT_EQ(first->Payload.PageInfo->TotalCount, "3");
  auto second =
      client->Buckets->GetBuckets(In(bu::GetBucketsParams{}.WithPageRequestFirst("2").WithPageRequestAfter(
          first->Payload.PageInfo->EndCursor)));
  ASSERT_TRUE(second);
  ASSERT_EQ(second->Payload.Results->size(), 1u);
  EXPECT_EQ((*second->Payload.Results)[0]->Label, "c");

  api.SetObjects(kStack, "bkt-0002", 3);
  auto remove = [&](std::optional<bool> force) {
    return client->Buckets->DeleteBucket(
        In(bu::DeleteBucketParams{}.WithBucketID("bkt-0002").WithForceDelete(force)));
  };
  // Unset and false are refused alike, and the forced delete that follows still finds the bucket,
  // so neither refusal removed it. Once it is gone, force no longer matters and the answer is 404.
  EXPECT_EQ(CodeOf<bu::DeleteBucketDefault>(remove(std::nullopt)), 400);
  EXPECT_EQ(CodeOf<bu::DeleteBucketDefault>(remove(false)), 400);
  EXPECT_TRUE(remove(true));
  EXPECT_EQ(CodeOf<bu::DeleteBucketDefault>(remove(true)), 404);
  EXPECT_EQ(api.IDs(kStack), (std::vector<std::string>{"bkt-0001", "bkt-0003"}));
}

TEST_F(StorageService, MetricsAnswerAPointPerEndOfTheRangeOrTheCurrentValue) {
  ASSERT_TRUE(Create("a", "eu-west"));
  ASSERT_TRUE(Create("b", "eu-west"));
  api.SetObjects(kStack, "bkt-0002", 2);
  // The zone two hours ahead shows that points are placed by instant: 02:00 there is Unix time
  // 1709251200. The end is 86400 seconds later, 1709337600.
  const auto start = oa::DateTime::FromCivil(2024, 3, 1, 2, 0, 0, 0, 2 * 3600);  // 00:00 UTC
  const auto end = oa::DateTime::FromCivil(2024, 3, 2, 0, 0, 0);

  auto ranged =
      client->Metrics->GetStackMetrics(In(me::GetStackMetricsParams{}.WithStartTime(start).WithEndTime(end)));
  ASSERT_TRUE(ranged) << ranged.error().message();
  EXPECT_EQ(ranged->Payload.Status->str(), "SUCCESS");
  const auto& series = *ranged->Payload.Data->Matrix->Results;
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[1]->Metric->at("bucket"), "bkt-0002");
  ASSERT_EQ(series[1]->Values->size(), 2u);
  EXPECT_EQ((*series[1]->Values)[0]->UnixTime, "1709251200");
  EXPECT_EQ((*series[1]->Values)[1]->UnixTime, "1709337600");
  EXPECT_EQ((*series[1]->Values)[1]->Value, std::to_string(2 * fake::StorageAPI::kObjectSize));

  // Without a range the answer fills Vector instead of Matrix, with one current value; bkt-0001
  // was given no objects, hence "0".
  auto now = client->Metrics->GetBucketMetrics(In(me::GetBucketMetricsParams{}.WithBucketID("bkt-0001")));
  ASSERT_TRUE(now) << now.error().message();
  ASSERT_EQ(now->Payload.Data->Vector->Results->size(), 1u);
  EXPECT_EQ((*now->Payload.Data->Vector->Results)[0]->Value->Value, "0");

  EXPECT_EQ(CodeOf<me::GetStackMetricsDefault>(client->Metrics->GetStackMetrics(
                In(me::GetStackMetricsParams{}.WithStartTime(end).WithEndTime(start)))),
            400);
  EXPECT_EQ(CodeOf<me::GetBucketMetricsDefault>(
                client->Metrics->GetBucketMetrics(In(me::GetBucketMetricsParams{}.WithBucketID("none")))),
            404);
}

TEST_F(StorageService, ASecretKeyIsAnsweredOnceAndCredentialsAreListedAndDeletedByAccessKey) {
  // Adds the user before In sets the stack and context. It is generic because the three operations
  // take different parameter types.
  auto user = [](auto params) { return In(std::move(params).WithUserID("u-1")); };
  auto one = client->UserCredentials->GenerateCredentials(user(uc::GenerateCredentialsParams{}));
  auto two = client->UserCredentials->GenerateCredentials(user(uc::GenerateCredentialsParams{}));
  ASSERT_TRUE(one && two);
  EXPECT_NE(one->Payload.AccessKey, two->Payload.AccessKey);
  EXPECT_FALSE(one->Payload.SecretKey.empty());
  EXPECT_EQ(api.SecretKey(kStack, "u-1", one->Payload.AccessKey), one->Payload.SecretKey);

  auto listed = client->UserCredentials->GetCredentials(user(uc::GetCredentialsParams{}));
  ASSERT_TRUE(listed) << listed.error().message();
  ASSERT_EQ(listed->Payload.Credentials->size(), 2u);
  EXPECT_EQ((*listed->Payload.Credentials)[0]->AccessKey, one->Payload.AccessKey);

  auto remove = [&](const std::string& key) {
    return client->UserCredentials->DeleteCredential(user(uc::DeleteCredentialParams{}.WithAccessKey(key)));
  };
  EXPECT_TRUE(remove(one->Payload.AccessKey));
  EXPECT_EQ(CodeOf<uc::DeleteCredentialDefault>(remove(one->Payload.AccessKey)), 404);
  // Read from the service itself, so it shows that the delete removed one key and left the user's
  // other key in place.
  EXPECT_EQ(api.AccessKeys(kStack, "u-1"), std::vector<std::string>{two->Payload.AccessKey});
}

}  // namespace
