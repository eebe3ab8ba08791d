// Parameters of UpdateAllocationClaim, which starts patching an allocation claim.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/ipam/ipam_models/v1_update_allocation_claim_request.h"

namespace ipam_client::allocations {

// Written out instead of using AllocationClaimParams, because an update also carries a body, which
// that template has no field for.
struct UpdateAllocationClaimParams : common_client::Params<UpdateAllocationClaimParams> {
  std::string AllocationClaimSlug;
  // Empty until set, so an absent body can be told from a request whose fields are all at their
  // defaults.
  std::optional<ipam_models::V1UpdateAllocationClaimRequest> Body;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(AllocationClaimSlug)
  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateAllocationClaimParams>& Table() {
    // Built once, on the first call, and shared by all records: the entries are pointers to
    // members, not values.
    static const common_client::ParamTable<UpdateAllocationClaimParams> table{
        {"allocation_claim_slug", &UpdateAllocationClaimParams::AllocationClaimSlug},
        {common_client::kBody, &UpdateAllocationClaimParams::Body},
        {"stack_id", &UpdateAllocationClaimParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateAllocationClaimParams NewUpdateAllocationClaimParams() {
  return UpdateAllocationClaimParams::New();
}

}  // namespace ipam_client::allocations
