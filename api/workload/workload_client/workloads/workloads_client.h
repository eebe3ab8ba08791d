// The workloads group of the workload API client: the compute workloads of a stack.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/workload/workload_client/workloads/create_workload_responses.h"
#include "api/workload/workload_client/workloads/delete_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workload_responses.h"
#include "api/workload/workload_client/workloads/get_workloads_responses.h"
#include "api/workload/workload_client/workloads/put_workload_responses.h"
#include "api/workload/workload_client/workloads/update_workload_responses.h"

namespace workload_client::workloads {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateWorkload)
  COMMON_CLIENT_SLOT(DeleteWorkload)
  COMMON_CLIENT_SLOT(GetWorkload)
  COMMON_CLIENT_SLOT(GetWorkloads)
  COMMON_CLIENT_SLOT(PutWorkload)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateWorkload)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::workloads
