// Every record type defined so far reads back from its JSON unchanged: a sample with every field set, and the
// empty record. Add each new record type to the list.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/api_status.h"
#include "api/ipam/ipam_models/corvellan_rpc_bad_request.h"
#include "api/ipam/ipam_models/corvellan_rpc_help.h"
#include "api/ipam/ipam_models/corvellan_rpc_request_info.h"
#include "api/ipam/ipam_models/metav1_match_expression.h"
#include "api/ipam/ipam_models/metav1_metadata.h"
#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/pagination_page_info.h"
#include "api/storage/storage_models/corvellan_rpc_bad_request.h"
#include "api/storage/storage_models/corvellan_rpc_precondition_failure.h"
#include "api/storage/storage_models/corvellan_rpc_quota_failure.h"
#include "api/storage/storage_models/corvellanapi_status.h"
#include "api/workload/workload_models/corvellan_rpc_bad_request.h"
#include "api/workload/workload_models/corvellan_rpc_help.h"
#include "api/workload/workload_models/corvellan_rpc_localized_message.h"
#include "api/workload/workload_models/corvellan_rpc_precondition_failure.h"
#include "api/workload/workload_models/corvellan_rpc_quota_failure.h"
#include "api/workload/workload_models/corvellan_rpc_request_info.h"
#include "api/workload/workload_models/corvellan_rpc_resource_info.h"
#include "api/workload/workload_models/corvellan_rpc_retry_info.h"
#include "api/workload/workload_models/corvellanapi_status.h"
#include "api/workload/workload_models/pagination_page_info.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_metadata.h"
#include "tests/support/record_samples/record_samples.h"

namespace oa = sdk::openapi;

namespace {

// The fixture holds no state. Each TYPED_TEST below is built once for every type in Records, with
// that type as TypeParam, and makes its own values through Sample and ExpectRoundTrip. A type
// added to the list therefore needs a default constructor, equality and a sample.
template <class T>
class RoundTrip : public ::testing::Test {};

using Records = ::testing::Types<
    workload_models::V1Metadata, workload_models::V1MatchExpression, workload_models::PaginationPageInfo,
    workload_models::V1StringMapEntry, workload_models::CorvellanapiStatus, ipam_models::NetworkMetadata,
    ipam_models::Metav1Metadata, ipam_models::NetworkMatchExpression, ipam_models::Metav1MatchExpression,
    ipam_models::PaginationPageInfo, ipam_models::NetworkStringMapEntry, ipam_models::Metav1StringMapEntry,
    ipam_models::APIStatus, storage_models::CorvellanapiStatus,
    // the family's records, once for each API
    workload_models::CorvellanRPCBadRequest, workload_models::CorvellanRPCHelp,
    workload_models::CorvellanRPCPreconditionFailure, workload_models::CorvellanRPCQuotaFailure,
    workload_models::CorvellanRPCRequestInfo, workload_models::CorvellanRPCResourceInfo,
    workload_models::CorvellanRPCRetryInfo, workload_models::CorvellanRPCLocalizedMessage,
    ipam_models::CorvellanRPCBadRequest, ipam_models::CorvellanRPCHelp, ipam_models::CorvellanRPCRequestInfo,
    storage_models::CorvellanRPCBadRequest, storage_models::CorvellanRPCPreconditionFailure,
    storage_models::CorvellanRPCQuotaFailure>;
// Binds the list to the fixture, and has to stand before the first TYPED_TEST that uses it.
TYPED_TEST_SUITE(RoundTrip, Records);

// The general case hands over the sample from record_samples. The three status types take the
// specializations below instead, which must be declared before anything instantiates Sample for
// those types.
template <class T>
T Sample() {
  return record_samples::Sample<T>();
}

// A status's details are polymorphic: one of each kind.
template <class Api>
status_family::Status<Api> StatusSample() {
  // The qualified call matters: a plain Sample here would pick the specialization for this status,
  // which calls StatusSample again without end.
  auto status = record_samples::Sample<status_family::Status<Api>>();
  std::vector<status_family::Detail<Api>> details;
  // The null pointer only carries a type and is never dereferenced. From it the lambda deduces the
  // alternatives of Kinds as K, and the fold appends one sample of each in the order they are
  // declared, so a kind added to the variant is covered without a change here.
  [&]<class... K>(std::variant<K...>*) {
    (details.emplace_back(record_samples::Sample<K>()), ...);
  }(static_cast<typename status_family::Detail<Api>::Kinds*>(nullptr));
  status.SetDetails(std::move(details));
  return status;
}
// T is deduced from the return type, so the specialization needs no argument list after the name.
template <>
workload_models::CorvellanapiStatus Sample() {
  return StatusSample<workload_models::Api>();
}
template <>
ipam_models::APIStatus Sample() {
  return StatusSample<ipam_models::Api>();
}
template <>
storage_models::CorvellanapiStatus Sample() {
  return StatusSample<storage_models::Api>();
}

// Compares records rather than texts, so a field that the writer drops or the reader skips shows
// up as a difference, provided the value had it set. A failed ASSERT leaves only this function,
// not the test that called it.
template <class T>
void ExpectRoundTrip(const T& value) {
  for (auto form : {oa::JSONForm::Standalone, oa::JSONForm::RequestBody}) {
    auto json = oa::WriteJSON(value, form);
    ASSERT_TRUE(json.has_value()) << json.error().message();
    // A new record for each form, so that nothing read from the first form can hide a gap in the
    // second.
    T back{};
    auto read = oa::ReadJSON(*json, back);
    ASSERT_TRUE(read.has_value()) << *json << ": " << read.error().message();
    EXPECT_EQ(back, value) << *json;
  }
  auto binary = oa::MarshalBinary(value);
  ASSERT_TRUE(binary.has_value());
  T back{};
  ASSERT_TRUE(oa::UnmarshalBinary(*binary, back).has_value());
  EXPECT_EQ(back, value);
}

TYPED_TEST(RoundTrip, SampleWithEveryFieldSet) {
  const TypeParam sample = Sample<TypeParam>();
  // A sample equal to the empty record would make the round trip prove no more than EmptyRecord
  // does, so that stops the test.
  ASSERT_NE(sample, TypeParam{});
  ExpectRoundTrip(sample);
}

// With nothing set, the fields that are left out or written as null must read back as unset, not
// as present and empty.
TYPED_TEST(RoundTrip, EmptyRecord) { ExpectRoundTrip(TypeParam{}); }

}  // namespace
