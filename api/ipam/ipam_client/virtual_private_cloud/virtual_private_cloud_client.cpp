/*
 * Implements the group's ClientService interface on the shared client base and hands it out
 * through New.
 */
#include "api/ipam/ipam_client/virtual_private_cloud/virtual_private_cloud_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace ipam_client::virtual_private_cloud {

// Declared only in this source file, so callers hold it as a ClientService. SetTransport is pure
// virtual there and comes from the base.
class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  // An operation added here also needs its slot in ClientService.
  COMMON_CLIENT_OPERATION(CreateNetwork)
  COMMON_CLIENT_OPERATION(CreateNetworkSubnet)
  COMMON_CLIENT_OPERATION(CreateRoute)
  COMMON_CLIENT_OPERATION(DeleteNetwork)
  COMMON_CLIENT_OPERATION(DeleteNetworkSubnet)
  COMMON_CLIENT_OPERATION(DeleteRoute)
  COMMON_CLIENT_OPERATION(GetNetwork)
  COMMON_CLIENT_OPERATION(GetNetworkSubnet)
  COMMON_CLIENT_OPERATION(GetNetworkSubnets)
  COMMON_CLIENT_OPERATION(GetNetworks)
  COMMON_CLIENT_OPERATION(GetRoute)
  COMMON_CLIENT_OPERATION(GetRoutes)
  COMMON_CLIENT_OPERATION(UpdateNetwork)
  COMMON_CLIENT_OPERATION(UpdateNetworkSubnet)
  COMMON_CLIENT_OPERATION(UpdateRoute)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace ipam_client::virtual_private_cloud
