/*
 * Implements the instance group by forwarding its one operation to the shared Call template, and
 * makes the client behind the ClientService interface.
 */
#include "api/workload/workload_client/instance/instance_client.h"

#include <utility>

namespace workload_client::instance {

sdk::Result<GetWorkloadInstanceInitialPasswordOK> Client::GetWorkloadInstanceInitialPassword(
    std::optional<GetWorkloadInstanceInitialPasswordParams> params, common_client::AuthInfoWriter auth_info,
    const common_client::ClientOptions& options) {
  // The operation type is the template argument that selects the method, path and payload of this
  // call.
  return Call<GetWorkloadInstanceInitialPasswordOperation>(std::move(params), std::move(auth_info), options);
}

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::instance
