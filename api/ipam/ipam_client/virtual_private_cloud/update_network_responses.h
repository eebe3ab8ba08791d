// The operation UpdateNetwork and its answers: 200 with a NetworkUpdateNetworkResponse; 401, 500 and every
// other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/update_network_parameters.h"
#include "api/ipam/ipam_models/network_update_network_response.h"

namespace ipam_client::virtual_private_cloud {

// Describes the network patch, whose parameter record carries an optional body beside the two
// identifiers, and whose payload is the update's own response model rather than the one GetNetwork
// reads.
struct UpdateNetworkOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateNetwork";
  static constexpr std::string_view kMethod = "PATCH";
  // GetNetwork has the same path, so the method alone tells the two requests apart. The body entry
  // of NetworkBodyParams::Table() is keyed by common_client::kBody and has no placeholder here;
  // network_id and stack_id do.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/networks/{network_id}";
  using Params = UpdateNetworkParams;
  using Payload = ipam_models::NetworkUpdateNetworkResponse;
};

using UpdateNetworkReader = common_client::Reader<UpdateNetworkOperation>;
using UpdateNetworkOK = common_client::OK<UpdateNetworkOperation>;
using UpdateNetworkUnauthorized = common_client::Unauthorized<UpdateNetworkOperation>;
using UpdateNetworkInternalServerError = common_client::InternalServerError<UpdateNetworkOperation>;
using UpdateNetworkDefault = common_client::Default<UpdateNetworkOperation>;

}  // namespace ipam_client::virtual_private_cloud
