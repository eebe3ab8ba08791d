// Parameters of UpdateNetworkSubnet, which replaces a subnet.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/ipam/ipam_models/network_update_network_subnet_request.h"

namespace ipam_client::virtual_private_cloud {

// Holds the body and identifiers of a subnet replacement and maps them to their request names
// through Table(). SubnetParams has no body, so the fields are declared here in full.
struct UpdateNetworkSubnetParams : common_client::Params<UpdateNetworkSubnetParams> {
  // An empty optional means no body was set, which differs from a body whose fields are all
  // defaults.
  std::optional<ipam_models::NetworkUpdateNetworkSubnetRequest> Body;
  std::string NetworkID;
  std::string StackID;
  std::string SubnetID;

  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(NetworkID)
  COMMON_CLIENT_ACCESSORS(StackID)
  COMMON_CLIENT_ACCESSORS(SubnetID)

  static const common_client::ParamTable<UpdateNetworkSubnetParams>& Table() {
    // Built once, on the first call, and shared by every record: the entries are member pointers,
    // not values.
    static const common_client::ParamTable<UpdateNetworkSubnetParams> table{
        {common_client::kBody, &UpdateNetworkSubnetParams::Body},
        {"network_id", &UpdateNetworkSubnetParams::NetworkID},
        {"stack_id", &UpdateNetworkSubnetParams::StackID},
        {"subnet_id", &UpdateNetworkSubnetParams::SubnetID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateNetworkSubnetParams NewUpdateNetworkSubnetParams() { return UpdateNetworkSubnetParams::New(); }

}  // namespace ipam_client::virtual_private_cloud
