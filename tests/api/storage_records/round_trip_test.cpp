// Every object storage record, with every field set and left empty, survives a write and a read unchanged,
// validates until an enumeration in it holds a text no value allows, and renders none of the secrets planted
// in it; the records are types of their own, apart from the workload API's records of the same names.
#include <gtest/gtest.h>

#include <type_traits>

#include "api/storage/storage_models/corvellan_rpc_bad_request.h"
#include "api/storage/storage_models/corvellan_rpc_help.h"
#include "api/storage/storage_models/corvellan_rpc_localized_message.h"
#include "api/storage/storage_models/corvellan_rpc_precondition_failure.h"
#include "api/storage/storage_models/corvellan_rpc_quota_failure.h"
#include "api/storage/storage_models/corvellan_rpc_request_info.h"
#include "api/storage/storage_models/corvellan_rpc_resource_info.h"
#include "api/storage/storage_models/corvellan_rpc_retry_info.h"
#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/storage/storage_models/data_matrix.h"
#include "api/storage/storage_models/data_matrix_result.h"
#include "api/storage/storage_models/data_value.h"
#include "api/storage/storage_models/data_vector.h"
#include "api/storage/storage_models/data_vector_result.h"
#include "api/storage/storage_models/get_credentials_response_credential.h"
#include "api/storage/storage_models/metrics_data.h"
#include "api/storage/storage_models/pagination_page_info.h"
#include "api/storage/storage_models/prometheus_metrics.h"
#include "api/storage/storage_models/storage_bucket.h"
#include "api/storage/storage_models/storage_create_bucket_request.h"
#include "api/storage/storage_models/storage_create_bucket_response.h"
#include "api/storage/storage_models/storage_generate_credentials_response.h"
#include "api/storage/storage_models/storage_get_bucket_response.h"
#include "api/storage/storage_models/storage_get_buckets_response.h"
#include "api/storage/storage_models/storage_get_credentials_response.h"
#include "api/storage/storage_models/storage_update_bucket_request.h"
#include "api/storage/storage_models/storage_update_bucket_response.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "api/workload/workload_models/pagination_page_info.h"
#include "api/workload/workload_models/prometheus_metrics.h"
#include "tests/api/models/record_checks.h"
#include "tests/support/record_samples/record_samples.h"

namespace {

namespace sm = storage_models;
using namespace record_checks;  // NOLINT: the suite's own vocabulary
using record_samples::Sample;

// Holds no state; the parameter alone picks the record, so the body below is compiled and run
// separately for each listed type.
template <class T>
class StorageRecord : public ::testing::Test {};

using AllRecords =
    ::testing::Types<sm::StorageBucket, sm::StorageCreateBucketRequest, sm::StorageCreateBucketResponse,
                     sm::StorageGetBucketResponse, sm::StorageGetBucketsResponse,
                     sm::StorageUpdateBucketRequest, sm::StorageUpdateBucketResponse,
                     sm::StorageGenerateCredentialsResponse, sm::StorageGetCredentialsResponse,
                     sm::GetCredentialsResponseCredential, sm::PaginationPageInfo, sm::PrometheusMetrics,
                     sm::MetricsData, sm::DataMatrix, sm::DataMatrixResult, sm::DataVector,
                     sm::DataVectorResult, sm::DataValue, sm::CorvellanapiStatus, sm::CorvellanRPCBadRequest,
                     sm::CorvellanRPCHelp, sm::CorvellanRPCLocalizedMessage,
                     sm::CorvellanRPCPreconditionFailure, sm::CorvellanRPCQuotaFailure,
                     sm::CorvellanRPCRequestInfo, sm::CorvellanRPCResourceInfo, sm::CorvellanRPCRetryInfo>;
// A record type takes part only if it is in the list above. It also needs a Sample, a default
// constructor and an equality operator, because the test body uses all three.
TYPED_TEST_SUITE(StorageRecord, AllRecords);

// Works on one filled sample per type. Equality carries the round trip checks, so a field left out
// of a record's comparison would go unnoticed here.
TYPED_TEST(StorageRecord, FullAndEmptyRecordsReadBackEqualAndFullOnesAreValidUntilAViolationIsPlanted) {
  const TypeParam sample = Sample<TypeParam>();
  // Guards the checks that follow: a sample equal to a default record would turn the full round
  // trip into a second empty one and prove nothing about the fields.
  ASSERT_FALSE(sample == TypeParam{});
  ExpectRoundTrip(sample);
  // With nothing set, an absent field has to come back as absent, or the comparison with the
  // default record fails.
  ExpectRoundTrip(TypeParam{});
  // The empty text means no violation was reported. The untouched sample has to pass before a
  // failure after planting can be put down to the planted value.
  EXPECT_EQ(CheckRequest(sample), "");
  ExpectValidUntilAViolationIsPlanted(sample);
  ExpectNoSecretRendered(sample);
}

// Pins down by count, by value and by rendered text which field counts as a secret.
TEST(StorageRecords, TheSecretKeyIsTheOneSecretAndNeverRendered) {
  // The pair holds the altered record and the number of secrets planted in it.
  const auto [credentials, planted] = WithPlantedSecrets(Sample<sm::StorageGenerateCredentialsResponse>());
  // Stops here on any other count, since the checks below rely on exactly one planted value.
  ASSERT_EQ(planted, 1);
  // Ties that one secret to SecretKey, so the search below looks for the right text.
  ASSERT_EQ(Secrets(credentials), std::vector<std::string>{credentials.SecretKey});
  const std::string rendered = oa::Render(credentials);
  // Finding the access key shows that the rendering does print fields; without this, an empty
  // rendering would pass the next check.
  EXPECT_NE(rendered.find(credentials.AccessKey), std::string::npos) << rendered;
  // An empty SecretKey would be found at position 0 and fail here, so this check cannot pass on a
  // blank value.
  EXPECT_EQ(rendered.find(credentials.SecretKey), std::string::npos) << rendered;
  // Reading credentials back yields no secret at all, so the planted count is zero.
  EXPECT_EQ(WithPlantedSecrets(Sample<sm::StorageGetCredentialsResponse>()).second, 0);
}

TEST(StorageRecords, AreTypesOfTheirOwn) {
  // These are settled at compile time: if one name became an alias of the other, the build would
  // stop instead of a test failing.
  static_assert(!std::is_same_v<sm::CorvellanapiStatus, workload_models::CorvellanapiStatus>);
  static_assert(!std::is_same_v<sm::PrometheusMetrics, workload_models::PrometheusMetrics>);
  static_assert(!std::is_same_v<sm::PaginationPageInfo, workload_models::PaginationPageInfo>);
  // A status read as the storage API's is found as that type alone.
  auto status = oa::ParseJSON<sm::CorvellanapiStatus>(R"({"code":5,"message":"gone"})");
  // The optional result is dereferenced below, so a failed parse has to end the test here.
  ASSERT_TRUE(status);
  // The error carries the storage status only. Both lookups use the same class name from different
  // namespaces, so the second would succeed if the types were ever merged.
  const sdk::Error error = sdk::Error("answer").With(*status);
  EXPECT_NE(error.Find<sm::CorvellanapiStatus>(), nullptr);
  EXPECT_EQ(error.Find<workload_models::CorvellanapiStatus>(), nullptr);
}

}  // namespace
