#include "api/workload/workload_client/workloads/workloads_client.h"

#include <utility>

namespace workload_client::workloads {

sdk::Result<CreateWorkloadOK> Client::CreateWorkload(std::optional<CreateWorkloadParams> params,
                                                     common_client::AuthInfoWriter auth_info,
                                                     const common_client::ClientOptions& options) {
  return Call<CreateWorkloadOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<DeleteWorkloadNoContent> Client::DeleteWorkload(std::optional<DeleteWorkloadParams> params,
                                                            common_client::AuthInfoWriter auth_info,
                                                            const common_client::ClientOptions& options) {
  return Call<DeleteWorkloadOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetWorkloadOK> Client::GetWorkload(std::optional<GetWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) {
  return Call<GetWorkloadOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<GetWorkloadsOK> Client::GetWorkloads(std::optional<GetWorkloadsParams> params,
                                                 common_client::AuthInfoWriter auth_info,
                                                 const common_client::ClientOptions& options) {
  return Call<GetWorkloadsOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<PutWorkloadOK> Client::PutWorkload(std::optional<PutWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) {
  return Call<PutWorkloadOperation>(std::move(params), std::move(auth_info), options);
}

sdk::Result<UpdateWorkloadOK> Client::UpdateWorkload(std::optional<UpdateWorkloadParams> params,
                                                     common_client::AuthInfoWriter auth_info,
                                                     const common_client::ClientOptions& options) {
  return Call<UpdateWorkloadOperation>(std::move(params), std::move(auth_info), options);
}

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::workloads
