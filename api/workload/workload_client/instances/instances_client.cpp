#include "api/workload/workload_client/instances/instances_client.h"

#include <utility>

namespace workload_client::instances {

sdk::Result<GetWorkloadInstanceOK> Client::GetWorkloadInstance(
    std::optional<GetWorkloadInstanceParams> params, common_client::AuthInfoWriter auth_info,
    const common_client::ClientOptions& options) {
  return Call<GetWorkloadInstanceOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetWorkloadInstancesOK> Client::GetWorkloadInstances(
    std::optional<GetWorkloadInstancesParams> params, common_client::AuthInfoWriter auth_info,
    const common_client::ClientOptions& options) {
  return Call<GetWorkloadInstancesOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<RestartInstanceNoContent> Client::RestartInstance(std::optional<RestartInstanceParams> params,
                                                              common_client::AuthInfoWriter auth_info,
                                                              const common_client::ClientOptions& options) {
  return Call<RestartInstanceOperation>(std::move(params), std::move(auth_info), options);
}

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::instances
