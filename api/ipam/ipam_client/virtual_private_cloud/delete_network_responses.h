// The operation DeleteNetwork and its answers: 204 without a body; 401, 500 and every other status with the
// API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_network_parameters.h"

namespace ipam_client::virtual_private_cloud {

// The void Payload goes with the NoContent alias below: a successful delete returns no model, so
// there is no OK answer to read. Failures still carry the Status type from IPAMOperation.
struct DeleteNetworkOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteNetwork";
  static constexpr std::string_view kMethod = "DELETE";
  // Served under v1, although the subnets and routes of a network are created under v1alpha. The
  // path names one network, so a call deletes that one and not the stack's collection.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/networks/{network_id}";
  using Params = DeleteNetworkParams;
  using Payload = void;
};

using DeleteNetworkReader = common_client::Reader<DeleteNetworkOperation>;
using DeleteNetworkNoContent = common_client::NoContent<DeleteNetworkOperation>;
using DeleteNetworkUnauthorized = common_client::Unauthorized<DeleteNetworkOperation>;
using DeleteNetworkInternalServerError = common_client::InternalServerError<DeleteNetworkOperation>;
using DeleteNetworkDefault = common_client::Default<DeleteNetworkOperation>;

}  // namespace ipam_client::virtual_private_cloud
