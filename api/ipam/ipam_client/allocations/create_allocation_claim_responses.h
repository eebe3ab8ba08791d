// The operation CreateAllocationClaim and its answers: 200 with a V1Operation; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/create_allocation_claim_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// Describes the operation through static constants and two aliases, with no data members of its
// own. The reader and the answer aliases below are instantiated on this type, which keeps
// CreateAllocationClaimOK distinct from CreateAllocationOK although both operations have
// V1Operation as their payload.
struct CreateAllocationClaimOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateAllocationClaim";
  static constexpr std::string_view kMethod = "POST";
  // GetAllocationClaims has this same path, so kMethod alone tells creating from listing. For a
  // stack_id of s1 the path is /ipam/v1/stacks/s1/allocation_claims.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocation_claims";
  using Params = CreateAllocationClaimParams;
  using Payload = ipam_models::V1Operation;
};

using CreateAllocationClaimReader = common_client::Reader<CreateAllocationClaimOperation>;
using CreateAllocationClaimOK = common_client::OK<CreateAllocationClaimOperation>;
using CreateAllocationClaimUnauthorized = common_client::Unauthorized<CreateAllocationClaimOperation>;
using CreateAllocationClaimInternalServerError =
    common_client::InternalServerError<CreateAllocationClaimOperation>;
using CreateAllocationClaimDefault = common_client::Default<CreateAllocationClaimOperation>;

}  // namespace ipam_client::allocations
