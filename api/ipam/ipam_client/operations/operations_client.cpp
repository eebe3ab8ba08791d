/*
 * Implements the operations group: New builds a Client over the given transport and registry and
 * hands it out as a ClientService.
 */
#include "api/ipam/ipam_client/operations/operations_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace ipam_client::operations {

// Defines the three operation slots; SetTransport, also pure in the interface, has to come from
// the base template.
class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  COMMON_CLIENT_OPERATION(DeleteOperation)
  COMMON_CLIENT_OPERATION(GetOperation)
  COMMON_CLIENT_OPERATION(WaitOperation)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace ipam_client::operations
