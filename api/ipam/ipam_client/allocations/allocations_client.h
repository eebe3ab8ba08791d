// The allocations group of the networking API client: the IP address allocations and allocation claims of a
// stack.
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/ipam/ipam_client/allocations/create_allocation_claim_responses.h"
#include "api/ipam/ipam_client/allocations/create_allocation_responses.h"
#include "api/ipam/ipam_client/allocations/delete_allocation_claim_responses.h"
#include "api/ipam/ipam_client/allocations/delete_allocation_responses.h"
#include "api/ipam/ipam_client/allocations/get_allocation_claim_responses.h"
#include "api/ipam/ipam_client/allocations/get_allocation_claims_responses.h"
#include "api/ipam/ipam_client/allocations/get_allocation_responses.h"
#include "api/ipam/ipam_client/allocations/get_allocations_responses.h"
#include "api/ipam/ipam_client/allocations/update_allocation_claim_responses.h"
#include "api/ipam/ipam_client/allocations/update_allocation_responses.h"

namespace ipam_client::allocations {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(CreateAllocation)
  COMMON_CLIENT_SLOT(CreateAllocationClaim)
  COMMON_CLIENT_SLOT(DeleteAllocation)
  COMMON_CLIENT_SLOT(DeleteAllocationClaim)
  COMMON_CLIENT_SLOT(GetAllocation)
  COMMON_CLIENT_SLOT(GetAllocationClaim)
  COMMON_CLIENT_SLOT(GetAllocationClaims)
  COMMON_CLIENT_SLOT(GetAllocations)
  virtual void SetTransport(common_client::Transport transport) = 0;
  COMMON_CLIENT_SLOT(UpdateAllocation)
  COMMON_CLIENT_SLOT(UpdateAllocationClaim)
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace ipam_client::allocations
