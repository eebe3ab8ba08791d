// The operation GetNetwork and its answers: 200 with a NetworkGetNetworkResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/get_network_parameters.h"
#include "api/ipam/ipam_models/network_get_network_response.h"

namespace ipam_client::virtual_private_cloud {

// Binds the read of one network to its parameter record and response model; the aliases below take
// just this type, so changing Payload here changes it for all of them together.
struct GetNetworkOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetNetwork";
  static constexpr std::string_view kMethod = "GET";
  // The path is under v1, while the subnet and route operations are under v1alpha, so the prefix
  // can't be copied between them. For stack s1 and network n1 the filled path is
  // /ipam/v1/stacks/s1/networks/n1.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/networks/{network_id}";
  using Params = GetNetworkParams;
  using Payload = ipam_models::NetworkGetNetworkResponse;
};

using GetNetworkReader = common_client::Reader<GetNetworkOperation>;
using GetNetworkOK = common_client::OK<GetNetworkOperation>;
using GetNetworkUnauthorized = common_client::Unauthorized<GetNetworkOperation>;
using GetNetworkInternalServerError = common_client::InternalServerError<GetNetworkOperation>;
using GetNetworkDefault = common_client::Default<GetNetworkOperation>;

}  // namespace ipam_client::virtual_private_cloud
