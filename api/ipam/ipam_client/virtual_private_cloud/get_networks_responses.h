// The operation GetNetworks and its answers: 200 with a NetworkGetNetworksResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_networks_parameters.h"
#include "api/ipam/ipam_models/network_get_networks_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the paged listing of a stack's networks for the reader and answer aliases below. Its
// parameters come from the shared StackPageParams rather than from this group's network_params.h,
// since no single network is addressed.
struct GetNetworksOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetworks";
  static constexpr std::string_view kMethod = "GET";
  // The stack is the only placeholder; for stack s1 the filled path is
  // /ipam/v1/stacks/s1/networks. Like GetNetwork and UpdateNetwork it is under v1, not v1alpha.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/networks";
  using Params = GetNetworksParams;
  using Payload = ipam_models::NetworkGetNetworksResponse;
};

using GetNetworksReader = common_client::Reader<GetNetworksOperation>;
using GetNetworksOK = common_client::OK<GetNetworksOperation>;
using GetNetworksUnauthorized = common_client::Unauthorized<GetNetworksOperation>;
using GetNetworksInternalServerError = common_client::InternalServerError<GetNetworksOperation>;
using GetNetworksDefault = common_client::Default<GetNetworksOperation>;

}  // namespace ipam_client::virtual_private_cloud
