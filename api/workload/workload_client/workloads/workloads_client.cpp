#include "api/workload/workload_client/workloads/workloads_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::workloads {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<CreateWorkloadOK> CreateWorkload(std::optional<CreateWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) override {
    return Call<CreateWorkloadOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<DeleteWorkloadNoContent> DeleteWorkload(std::optional<DeleteWorkloadParams> params,
                                                      common_client::AuthInfoWriter auth_info,
                                                      const common_client::ClientOptions& options) override {
    return Call<DeleteWorkloadOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetWorkloadOK> GetWorkload(std::optional<GetWorkloadParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override {
    return Call<GetWorkloadOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetWorkloadsOK> GetWorkloads(std::optional<GetWorkloadsParams> params,
                                           common_client::AuthInfoWriter auth_info,
                                           const common_client::ClientOptions& options) override {
    return Call<GetWorkloadsOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<PutWorkloadOK> PutWorkload(std::optional<PutWorkloadParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override {
    return Call<PutWorkloadOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<UpdateWorkloadOK> UpdateWorkload(std::optional<UpdateWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) override {
    return Call<UpdateWorkloadOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::workloads
