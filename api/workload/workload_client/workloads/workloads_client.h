// The workloads group of the workload API client: the compute workloads of a stack.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/client.h"
#include "api/workload/workload_client/workloads/create_workload_responses.h"
#include "api/workload/workload_client/workloads/delete_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workloads_responses.h"
#include "api/workload/workload_client/workloads/put_workload_responses.h"
#include "api/workload/workload_client/workloads/update_workload_responses.h"

namespace workload_client::workloads {

using ClientOption = common_client::ClientOption;

// The group's operations; Client is the one implementation, tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  virtual sdk::Result<CreateWorkloadOK> CreateWorkload(
      std::optional<CreateWorkloadParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<DeleteWorkloadNoContent> DeleteWorkload(
      std::optional<DeleteWorkloadParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetWorkloadOK> GetWorkload(std::optional<GetWorkloadParams> params = std::nullopt,
                                                 common_client::AuthInfoWriter auth_info = nullptr,
                                                 const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetWorkloadsOK> GetWorkloads(std::optional<GetWorkloadsParams> params = std::nullopt,
                                                   common_client::AuthInfoWriter auth_info = nullptr,
                                                   const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<PutWorkloadOK> PutWorkload(std::optional<PutWorkloadParams> params = std::nullopt,
                                                 common_client::AuthInfoWriter auth_info = nullptr,
                                                 const common_client::ClientOptions& options = {}) = 0;
  virtual void SetTransport(common_client::Transport transport) = 0;
  virtual sdk::Result<UpdateWorkloadOK> UpdateWorkload(
      std::optional<UpdateWorkloadParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
};

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<CreateWorkloadOK> CreateWorkload(std::optional<CreateWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) override;
  sdk::Result<DeleteWorkloadNoContent> DeleteWorkload(std::optional<DeleteWorkloadParams> params,
                                                      common_client::AuthInfoWriter auth_info,
                                                      const common_client::ClientOptions& options) override;
  sdk::Result<GetWorkloadOK> GetWorkload(std::optional<GetWorkloadParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override;
  sdk::Result<GetWorkloadsOK> GetWorkloads(std::optional<GetWorkloadsParams> params,
                                           common_client::AuthInfoWriter auth_info,
                                           const common_client::ClientOptions& options) override;
  sdk::Result<PutWorkloadOK> PutWorkload(std::optional<PutWorkloadParams> params,
                                         common_client::AuthInfoWriter auth_info,
                                         const common_client::ClientOptions& options) override;
  sdk::Result<UpdateWorkloadOK> UpdateWorkload(std::optional<UpdateWorkloadParams> params,
                                               common_client::AuthInfoWriter auth_info,
                                               const common_client::ClientOptions& options) override;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::workloads
