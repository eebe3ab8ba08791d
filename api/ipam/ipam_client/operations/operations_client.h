// The operations group of the networking API client: the long-running operations that allocation and claim
// changes start.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/ipam/ipam_client/operations/delete_operation_responses.h"
#include "api/ipam/ipam_client/operations/get_operation_responses.h"
#include "api/ipam/ipam_client/operations/wait_operation_responses.h"

namespace ipam_client::operations {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(DeleteOperation)
  COMMON_CLIENT_SLOT(GetOperation)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(WaitOperation)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace ipam_client::operations
