// The instances group of the workload API client: the instances of a workload.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/workload/workload_client/instances/get_workload_instance_responses.h"
#include "api/workload/workload_client/instances/get_workload_instances_responses.h"
#include "api/workload/workload_client/instances/restart_instance_responses.h"

namespace workload_client::instances {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(GetWorkloadInstance)
  COMMON_CLIENT_SLOT(GetWorkloadInstances)
  COMMON_CLIENT_SLOT(RestartInstance)
  virtual void SetTransport(common_client::Transport transport) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::instances
