/*
 * Keeps the concrete client of the instances group in this source file, so callers reach it only
 * through the ClientService pointer that New returns.
 */
#include "api/workload/workload_client/instances/instances_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::instances {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  // These lines name the same three operations as the slots in ClientService; keep the two lists
  // in step.
  COMMON_CLIENT_OPERATION(GetWorkloadInstance)
  COMMON_CLIENT_OPERATION(GetWorkloadInstances)
  COMMON_CLIENT_OPERATION(RestartInstance)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::instances
