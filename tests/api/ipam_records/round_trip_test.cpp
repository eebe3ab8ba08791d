// Every networking record, with every field set and left empty, survives a write and a read unchanged and
// validates.
#include <gtest/gtest.h>

#include "api/ipam/ipam_models/googlerpc_status.h"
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
#include "api/ipam/ipam_models/protobuf_any.h"
#include "api/ipam/ipam_models/route_gateway_selector.h"
#include "api/ipam/ipam_models/route_network_selector.h"
#include "api/ipam/ipam_models/v1_create_network_policy_request.h"
#include "api/ipam/ipam_models/v1_create_network_policy_response.h"
#include "api/ipam/ipam_models/v1_get_network_policies_response.h"
#include "api/ipam/ipam_models/v1_get_network_policy_response.h"
#include "api/ipam/ipam_models/v1_network_policy.h"
#include "api/ipam/ipam_models/v1_operation.h"
#include "api/ipam/ipam_models/v1_update_network_policy_request.h"
#include "api/ipam/ipam_models/v1_update_network_policy_response.h"
#include "tests/api/models/record_checks.h"
#include "tests/support/record_samples/record_samples.h"

namespace {

namespace im = ipam_models;
namespace oa = sdk::openapi;
using record_checks::ExpectRoundTrip;
using record_checks::Shape;
using record_samples::Sample;

template <class T>
class IpamRoundTrip : public ::testing::Test {};

using AllRecords = ::testing::Types<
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
    im::V1ProtocolUDP, im::V1Protocols, im::V1UpdateNetworkPolicyRequest, im::V1UpdateNetworkPolicyResponse>;
TYPED_TEST_SUITE(IpamRoundTrip, AllRecords);

TYPED_TEST(IpamRoundTrip, FullAndEmptyRecordsReadBackEqual) {
  const auto sample = Sample<TypeParam>();
  ASSERT_FALSE(sample == TypeParam{});
  ExpectRoundTrip(sample);
  ExpectRoundTrip(TypeParam{});
}

TYPED_TEST(IpamRoundTrip, FullRecordsAreValid) {
  const auto value = Sample<TypeParam>();
  EXPECT_EQ(Shape(oa::Validate(value)), "");
  EXPECT_EQ(Shape(oa::ContextValidate(value, oa::ValidationContext())), "");
}

}  // namespace
