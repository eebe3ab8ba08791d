// The operation UpdateAllocationClaim and its answers: 200 with a V1Operation; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/update_allocation_claim_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// Ties the PATCH to UpdateAllocationClaimParams, the record that adds a body to the slug and the
// stack. The 200 carries a V1Operation for the update that was started, not the patched claim;
// GetAllocationClaim is the operation that returns the claim's own response model.
struct UpdateAllocationClaimOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateAllocationClaim";
  static constexpr std::string_view kMethod = "PATCH";
  // The placeholders repeat the keys stack_id and allocation_claim_slug of
  // UpdateAllocationClaimParams::Table. The body has an entry in that table too, under kBody, but
  // no place in the path.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}";
  using Params = UpdateAllocationClaimParams;
  using Payload = ipam_models::V1Operation;
};

using UpdateAllocationClaimReader = common_client::Reader<UpdateAllocationClaimOperation>;
using UpdateAllocationClaimOK = common_client::OK<UpdateAllocationClaimOperation>;
using UpdateAllocationClaimUnauthorized = common_client::Unauthorized<UpdateAllocationClaimOperation>;
using UpdateAllocationClaimInternalServerError =
    common_client::InternalServerError<UpdateAllocationClaimOperation>;
using UpdateAllocationClaimDefault = common_client::Default<UpdateAllocationClaimOperation>;

}  // namespace ipam_client::allocations
