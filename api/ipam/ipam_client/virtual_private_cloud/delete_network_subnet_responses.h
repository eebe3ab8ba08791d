// The operation DeleteNetworkSubnet and its answers: 204 without a body; 401, 500 and every other status with
// the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_client/virtual_private_cloud/delete_network_subnet_parameters.h"

namespace ipam_client::virtual_private_cloud {

// Ties the subnet delete's name, HTTP method, path, parameter record and payload into one
// compile-time type, which the reader and answer aliases below take as their only template
// argument. Payload is void because success carries no body, so the success alias is NoContent
// where the reading operations have OK.
struct DeleteNetworkSubnetOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteNetworkSubnet";
  static constexpr std::string_view kMethod = "DELETE";
  // The placeholders are spelled like the keys network_id, stack_id and subnet_id in
  // SubnetParams::Table(). Rename one only together with the other.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}";
  using Params = DeleteNetworkSubnetParams;
  using Payload = void;
};

using DeleteNetworkSubnetReader = common_client::Reader<DeleteNetworkSubnetOperation>;
using DeleteNetworkSubnetNoContent = common_client::NoContent<DeleteNetworkSubnetOperation>;
using DeleteNetworkSubnetUnauthorized = common_client::Unauthorized<DeleteNetworkSubnetOperation>;
using DeleteNetworkSubnetInternalServerError =
    common_client::InternalServerError<DeleteNetworkSubnetOperation>;
using DeleteNetworkSubnetDefault = common_client::Default<DeleteNetworkSubnetOperation>;

}  // namespace ipam_client::virtual_private_cloud
