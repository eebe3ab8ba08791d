/*
 * Builds the client for the allocations group: each macro line in Client supplies one operation of
 * ClientService, and New hands the object out behind that interface, so callers never name the
 * concrete class.
 */
#include "api/ipam/ipam_client/allocations/allocations_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace ipam_client::allocations {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  // SetTransport is pure in ClientService and not listed here; its override comes from the
  // common_client base.
  COMMON_CLIENT_OPERATION(CreateAllocation)
  COMMON_CLIENT_OPERATION(CreateAllocationClaim)
  COMMON_CLIENT_OPERATION(DeleteAllocation)
  COMMON_CLIENT_OPERATION(DeleteAllocationClaim)
  COMMON_CLIENT_OPERATION(GetAllocation)
  COMMON_CLIENT_OPERATION(GetAllocationClaim)
  COMMON_CLIENT_OPERATION(GetAllocationClaims)
  COMMON_CLIENT_OPERATION(GetAllocations)
  COMMON_CLIENT_OPERATION(UpdateAllocation)
  COMMON_CLIENT_OPERATION(UpdateAllocationClaim)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  // Both arguments arrive by value, so they are moved into the inherited constructor rather than
  // copied again.
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace ipam_client::allocations
