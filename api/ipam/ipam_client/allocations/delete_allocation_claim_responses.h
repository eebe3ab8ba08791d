// The operation DeleteAllocationClaim and its answers: 200 with a V1Operation; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/delete_allocation_claim_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// Ties the DELETE to its parameters and payload at compile time; the aliases below take everything
// specific to the operation from this type. A 200 means that the deletion was started, and its
// V1Operation payload stands for that work, not for the removed claim.
struct DeleteAllocationClaimOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteAllocationClaim";
  static constexpr std::string_view kMethod = "DELETE";
  // Both placeholders are spelled as the keys in AllocationClaimParams::Table, stack_id and
  // allocation_claim_slug. Renaming one side alone would leave a placeholder without a parameter
  // of its name.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}";
  using Params = DeleteAllocationClaimParams;
  using Payload = ipam_models::V1Operation;
};

using DeleteAllocationClaimReader = common_client::Reader<DeleteAllocationClaimOperation>;
using DeleteAllocationClaimOK = common_client::OK<DeleteAllocationClaimOperation>;
using DeleteAllocationClaimUnauthorized = common_client::Unauthorized<DeleteAllocationClaimOperation>;
using DeleteAllocationClaimInternalServerError =
    common_client::InternalServerError<DeleteAllocationClaimOperation>;
using DeleteAllocationClaimDefault = common_client::Default<DeleteAllocationClaimOperation>;

}  // namespace ipam_client::allocations
