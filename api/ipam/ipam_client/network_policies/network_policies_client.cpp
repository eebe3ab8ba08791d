/*
 * Implements the network policies group: New builds a Client and returns it as the ClientService
 * interface, so callers never depend on the concrete class.
 */
#include "api/ipam/ipam_client/network_policies/network_policies_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace ipam_client::network_policies {

// SetTransport is pure in ClientService and not defined here, so it has to come from the base
// template; without it New could not instantiate this class.
class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  COMMON_CLIENT_OPERATION(CreateNetworkPolicy)
  COMMON_CLIENT_OPERATION(DeleteNetworkPolicy)
  COMMON_CLIENT_OPERATION(GetNetworkPolicies)
  COMMON_CLIENT_OPERATION(GetNetworkPolicy)
  COMMON_CLIENT_OPERATION(UpdateNetworkPolicy)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace ipam_client::network_policies
