// The operation GetAllocationClaim and its answers: 200 with a V1GetAllocationClaimResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/get_allocation_claim_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_get_allocation_claim_response.h"

namespace ipam_client::allocations {

// Binds the read of one claim to its parameters and its result. Unlike the create, update and
// delete operations, whose payload is a V1Operation, its payload is a response model of its own,
// so changing Payload here changes what the OK alias below is built on.
struct GetAllocationClaimOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetAllocationClaim";
  static constexpr std::string_view kMethod = "GET";
  // Deleting and updating a claim have the same pattern, so GET is what makes this a read. The two
  // placeholders match the table keys of AllocationClaimParams, from which
  // GetAllocationClaimParams is made.
  static constexpr std::string_view kPathPattern =
      "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}";
  using Params = GetAllocationClaimParams;
  using Payload = ipam_models::V1GetAllocationClaimResponse;
};

using GetAllocationClaimReader = common_client::Reader<GetAllocationClaimOperation>;
using GetAllocationClaimOK = common_client::OK<GetAllocationClaimOperation>;
using GetAllocationClaimUnauthorized = common_client::Unauthorized<GetAllocationClaimOperation>;
using GetAllocationClaimInternalServerError = common_client::InternalServerError<GetAllocationClaimOperation>;
using GetAllocationClaimDefault = common_client::Default<GetAllocationClaimOperation>;

}  // namespace ipam_client::allocations
