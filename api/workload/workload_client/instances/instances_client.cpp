#include "api/workload/workload_client/instances/instances_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::instances {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<GetWorkloadInstanceOK> GetWorkloadInstance(
      std::optional<GetWorkloadInstanceParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<GetWorkloadInstanceOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetWorkloadInstancesOK> GetWorkloadInstances(
      std::optional<GetWorkloadInstancesParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<GetWorkloadInstancesOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<RestartInstanceNoContent> RestartInstance(
      std::optional<RestartInstanceParams> params, common_client::AuthInfoWriter auth_info,
      const common_client::ClientOptions& options) override {
    return Call<RestartInstanceOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::instances
