// The instances group of the workload API client: the instances of a workload.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/workload/workload_client/instances/get_workload_instance_responses.h"
#include "api/workload/workload_client/instances/get_workload_instances_responses.h"
#include "api/workload/workload_client/instances/restart_instance_responses.h"

namespace workload_client::instances {

using ClientOption = common_client::ClientOption;

// The group's operations. Its one implementation is the Client that New makes; tests may substitute
// their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  virtual sdk::Result<GetWorkloadInstanceOK> GetWorkloadInstance(
      std::optional<GetWorkloadInstanceParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<GetWorkloadInstancesOK> GetWorkloadInstances(
      std::optional<GetWorkloadInstancesParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual sdk::Result<RestartInstanceNoContent> RestartInstance(
      std::optional<RestartInstanceParams> params = std::nullopt,
      common_client::AuthInfoWriter auth_info = nullptr,
      const common_client::ClientOptions& options = {}) = 0;
  virtual void SetTransport(common_client::Transport transport) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::instances
