/*
 * Implements the ClientService interface on top of the shared client template, and hands it out
 * through New as a pointer to the interface.
 */
#include "api/workload/workload_client/workloads/workloads_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace workload_client::workloads {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  COMMON_CLIENT_OPERATION(CreateWorkload)
  COMMON_CLIENT_OPERATION(DeleteWorkload)
  COMMON_CLIENT_OPERATION(GetWorkload)
  COMMON_CLIENT_OPERATION(GetWorkloads)
  COMMON_CLIENT_OPERATION(PutWorkload)
  COMMON_CLIENT_OPERATION(UpdateWorkload)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  // Both arguments arrive by value and are moved on; the returned pointer owns the client.
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::workloads
