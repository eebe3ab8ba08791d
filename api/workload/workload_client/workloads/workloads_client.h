// The workloads group of the workload API client: the compute workloads of a stack.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/workload/workload_client/workloads/create_workload_responses.h"
#include "api/workload/workload_client/workloads/delete_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workloads_responses.h"
#include "api/workload/workload_client/workloads/put_workload_responses.h"
#include "api/workload/workload_client/workloads/update_workload_responses.h"

namespace workload_client::workloads {

using ClientOption = common_client::ClientOption;

// The group's operations. Its one implementation is the Client that New makes; tests may substitute
// their own.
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

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::workloads
