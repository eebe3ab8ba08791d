// Every networking record and map type, with every field set and left empty, survives a write and a read
// unchanged, and validates until an enumeration in it holds a text no value allows. The error status, whose details need a sample of each kind, has its own round trip
// with the other APIs' statuses.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/allocation_claim_choice.h"
#include "api/ipam/ipam_models/allocation_claim_choice_selector.h"
#include "api/ipam/ipam_models/corvellan_rpc_bad_request.h"
#include "api/ipam/ipam_models/corvellan_rpc_help.h"
#include "api/ipam/ipam_models/corvellan_rpc_localized_message.h"
#include "api/ipam/ipam_models/corvellan_rpc_precondition_failure.h"
#include "api/ipam/ipam_models/corvellan_rpc_quota_failure.h"
#include "api/ipam/ipam_models/corvellan_rpc_request_info.h"
#include "api/ipam/ipam_models/corvellan_rpc_resource_info.h"
#include "api/ipam/ipam_models/corvellan_rpc_retry_info.h"
#include "api/ipam/ipam_models/googlerpc_status.h"
#include "api/ipam/ipam_models/metav1_match_expression.h"
#include "api/ipam/ipam_models/metav1_metadata.h"
#include "api/ipam/ipam_models/network_create_network_request.h"
#include "api/ipam/ipam_models/network_create_network_response.h"
#include "api/ipam/ipam_models/network_create_network_subnet_request.h"
#include "api/ipam/ipam_models/network_create_network_subnet_response.h"
#include "api/ipam/ipam_models/network_create_route_request.h"
#include "api/ipam/ipam_models/network_create_route_response.h"
#include "api/ipam/ipam_models/network_get_network_response.h"
#include "api/ipam/ipam_models/network_get_network_subnet_response.h"
#include "api/ipam/ipam_models/network_get_network_subnets_response.h"
#include "api/ipam/ipam_models/network_get_networks_response.h"
#include "api/ipam/ipam_models/network_get_route_response.h"
#include "api/ipam/ipam_models/network_get_routes_response.h"
#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/network_network.h"
#include "api/ipam/ipam_models/network_network_subnet.h"
#include "api/ipam/ipam_models/network_route.h"
#include "api/ipam/ipam_models/network_route_status.h"
#include "api/ipam/ipam_models/network_update_network_request.h"
#include "api/ipam/ipam_models/network_update_network_response.h"
#include "api/ipam/ipam_models/network_update_network_subnet_request.h"
#include "api/ipam/ipam_models/network_update_network_subnet_response.h"
#include "api/ipam/ipam_models/network_update_route_request.h"
#include "api/ipam/ipam_models/network_update_route_response.h"
#include "api/ipam/ipam_models/pagination_page_info.h"
#include "api/ipam/ipam_models/protobuf_any.h"
#include "api/ipam/ipam_models/route_gateway_selector.h"
#include "api/ipam/ipam_models/route_network_selector.h"
#include "api/ipam/ipam_models/v1_allocation.h"
#include "api/ipam/ipam_models/v1_allocation_claim.h"
#include "api/ipam/ipam_models/v1_allocation_claim_spec.h"
#include "api/ipam/ipam_models/v1_allocation_claim_status.h"
#include "api/ipam/ipam_models/v1_allocation_spec.h"
#include "api/ipam/ipam_models/v1_allocation_status.h"
#include "api/ipam/ipam_models/v1_condition.h"
#include "api/ipam/ipam_models/v1_create_allocation_claim_request.h"
#include "api/ipam/ipam_models/v1_create_allocation_request.h"
#include "api/ipam/ipam_models/v1_create_network_policy_request.h"
#include "api/ipam/ipam_models/v1_create_network_policy_response.h"
#include "api/ipam/ipam_models/v1_get_allocation_claim_response.h"
#include "api/ipam/ipam_models/v1_get_allocation_claims_response.h"
#include "api/ipam/ipam_models/v1_get_allocation_response.h"
#include "api/ipam/ipam_models/v1_get_allocations_response.h"
#include "api/ipam/ipam_models/v1_get_network_policies_response.h"
#include "api/ipam/ipam_models/v1_get_network_policy_response.h"
#include "api/ipam/ipam_models/v1_network_policy.h"
#include "api/ipam/ipam_models/v1_operation.h"
#include "api/ipam/ipam_models/v1_protocols.h"
#include "api/ipam/ipam_models/v1_reclaim_policy.h"
#include "api/ipam/ipam_models/v1_typed_resource_reference.h"
#include "api/ipam/ipam_models/v1_update_allocation_claim_request.h"
#include "api/ipam/ipam_models/v1_update_allocation_request.h"
#include "api/ipam/ipam_models/v1_update_network_policy_request.h"
#include "api/ipam/ipam_models/v1_update_network_policy_response.h"
#include "tests/api/models/record_checks.h"
#include "tests/support/record_samples/record_samples.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using record_checks::ExpectRoundTrip;
using record_checks::ExpectValidUntilAViolationIsPlanted;
using record_samples::Sample;

// Carries no state: it exists so that googletest can run the tests below once for each type in
// AllRecords, with TypeParam standing for that type.
template <class T>
class IpamRoundTrip : public ::testing::Test {};

using AllRecords = ::testing::Types<
    // shared records and the typed details of the error status
    im::CorvellanRPCBadRequest, im::CorvellanRPCHelp, im::CorvellanRPCLocalizedMessage,
    im::CorvellanRPCPreconditionFailure, im::CorvellanRPCQuotaFailure, im::CorvellanRPCRequestInfo,
    im::CorvellanRPCResourceInfo, im::CorvellanRPCRetryInfo, im::Metav1MatchExpression, im::Metav1Metadata,
    im::Metav1StringMapEntry, im::NetworkMatchExpression, im::NetworkMetadata, im::NetworkStringMapEntry,
    im::PaginationPageInfo,
    // long-running operations
    im::GooglerpcStatus, im::ProtobufAny, im::V1Operation,
    // networks and subnets
    im::NetworkCreateNetworkRequest, im::NetworkCreateNetworkResponse, im::NetworkCreateNetworkSubnetRequest,
    im::NetworkCreateNetworkSubnetResponse, im::NetworkGetNetworkResponse,
    im::NetworkGetNetworkSubnetResponse, im::NetworkGetNetworkSubnetsResponse, im::NetworkGetNetworksResponse,
    im::NetworkNetwork, im::NetworkNetworkSubnet, im::NetworkUpdateNetworkRequest,
    im::NetworkUpdateNetworkResponse, im::NetworkUpdateNetworkSubnetRequest,
    im::NetworkUpdateNetworkSubnetResponse,
    // routes
    im::NetworkCreateRouteRequest, im::NetworkCreateRouteResponse, im::NetworkGetRouteResponse,
    im::NetworkGetRoutesResponse, im::NetworkRoute, im::NetworkRouteStatus, im::NetworkUpdateRouteRequest,
    im::NetworkUpdateRouteResponse, im::RouteGatewaySelector, im::RouteNetworkSelector,
    // network policies
    im::V1CreateNetworkPolicyRequest, im::V1CreateNetworkPolicyResponse, im::V1Egress,
    im::V1GetNetworkPoliciesResponse, im::V1GetNetworkPolicyResponse, im::V1HostRule, im::V1IPBlock,
    im::V1Ingress, im::V1NetworkPolicy, im::V1NetworkPolicySpec, im::V1ProtocolTCP, im::V1ProtocolTCPUDP,
    im::V1ProtocolUDP, im::V1Protocols, im::V1ProtocolAh, im::V1ProtocolEsp, im::V1ProtocolGre,
    im::V1ProtocolIcmp, im::V1ProtocolIp6Extfh, im::V1ProtocolIpip, im::V1ProtocolSctp,
    im::V1UpdateNetworkPolicyRequest, im::V1UpdateNetworkPolicyResponse,
    // allocations
    im::V1Allocation, im::V1AllocationSpec, im::V1AllocationStatus, im::V1Condition,
    im::V1CreateAllocationRequest, im::V1GetAllocationResponse, im::V1GetAllocationsResponse,
    im::V1ReclaimPolicy, im::V1UpdateAllocationRequest,
    // allocation claims
    im::AllocationClaimSpecAllocationClaimSpecAllocation,
    im::AllocationClaimSpecAllocationClaimSpecAllocationSelector, im::V1AllocationClaim,
    im::V1AllocationClaimSpec, im::V1AllocationClaimStatus, im::V1CreateAllocationClaimRequest,
    im::V1GetAllocationClaimResponse, im::V1GetAllocationClaimsResponse, im::V1TypedResourceReference,
    im::V1UpdateAllocationClaimRequest>;
// Ties the list to the fixture and has to stand before the typed tests. A type added to AllRecords
// gets both tests with no other change here, provided that Sample can build a filled value of it
// and that its values can be compared with ==. Unless names are supplied, googletest names the
// runs by position in the list, as in IpamRoundTrip/0, so a type put in the middle renumbers those
// after it and a filter that uses such a number then picks another type.
TYPED_TEST_SUITE(IpamRoundTrip, AllRecords);

// The two extremes catch different mistakes. A full record shows a field that is lost or changed
// on the way, and an empty one shows a field that comes back present although it was never set.
TYPED_TEST(IpamRoundTrip, FullAndEmptyRecordsReadBackEqual) {
  // Kept in a variable because it is used twice: first to prove that it is really filled, then for
  // the round trip itself.
  const auto sample = Sample<TypeParam>();
  // Map types such as NetworkStringMapEntry are not described by fields, so the check is left out
  // for them at compile time; a plain if would still have to compile the call of Fields(). For a
  // record, a sample equal to the default value would make both round trips below the same test,
  // so the assertion asks for some difference. V1ProtocolGre passes through the second half, as
  // its list of fields is empty, while V1IPBlock has a cidr and an exception list and so must
  // differ from its default.
  if constexpr (oa::HasFields<TypeParam>) {
    // only the protocols without ports have nothing to fill
    ASSERT_TRUE(!(sample == TypeParam{}) || TypeParam::Fields().fields().empty());
  }
  // The record read back is compared as a whole, so a field that is missing from the writing or
  // the reading shows up without being named here. That is why a new field needs a value in the
  // sample: left at its default, it could be lost unnoticed.
  ExpectRoundTrip(sample);
  // Absent lists are the delicate part. An empty V1IPBlock writes its exceptions as null, and they
  // have to read back as absent, not as an empty list, for the two records to be equal.
  ExpectRoundTrip(TypeParam{});
}

// Stands apart from the round trip because reading does not check enumerations: a text outside the
// list is read and written unchanged, so a round trip alone could not tell whether the validation
// of a record reaches its enumerations.
TYPED_TEST(IpamRoundTrip, FullRecordsAreValidUntilAViolationIsPlanted) {
  // The full sample is needed here, and an empty record would not do. The checks skip an
  // enumeration that is absent and a nested record that is not set, so there would be no place for
  // a bad text. It also means that an enumeration deep inside a list or a nested record has to be
  // filled by the sample to take part.
  ExpectValidUntilAViolationIsPlanted(Sample<TypeParam>());
}

}  // namespace
