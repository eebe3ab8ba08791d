// Parameters of UpdateAllocation, which starts patching an allocation.
#pragma once

#include <optional>
#include <string>

#include "api/common_client/params.h"
#include "api/ipam/ipam_models/v1_update_allocation_request.h"

namespace ipam_client::allocations {

// Has the two fields of AllocationParams plus a body, and passes itself to the Params base, so no
// name argument is needed to tell it apart.
struct UpdateAllocationParams : common_client::Params<UpdateAllocationParams> {
  std::string AllocationSlug;
  // Starts out empty, which differs from holding a default request.
  std::optional<ipam_models::V1UpdateAllocationRequest> Body;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(AllocationSlug)
  COMMON_CLIENT_ACCESSORS(Body)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<UpdateAllocationParams>& Table() {
    // The static local is initialized once, even with concurrent first calls, and lives on, so the
    // returned reference stays valid.
    static const common_client::ParamTable<UpdateAllocationParams> table{
        {"allocation_slug", &UpdateAllocationParams::AllocationSlug},
        {common_client::kBody, &UpdateAllocationParams::Body},
        {"stack_id", &UpdateAllocationParams::StackID},
    };
    return table;
  }
};

// The runtime's default timeout of 30 seconds and nothing else.
inline UpdateAllocationParams NewUpdateAllocationParams() { return UpdateAllocationParams::New(); }

}  // namespace ipam_client::allocations
