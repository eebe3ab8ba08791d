// The operation GetAllocationClaims and its answers: 200 with a V1GetAllocationClaimsResponse; 401, 500 and
// every other status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/get_allocation_claims_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_get_allocation_claims_response.h"

namespace ipam_client::allocations {

// Describes the listing of claims. Its Params come from StackPageParams and not from
// AllocationClaimParams, as the call names a stack and a page but no single claim. The plural in
// the type and in kID is all that sets its names apart from GetAllocationClaimOperation, so check
// it when editing either.
struct GetAllocationClaimsOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetAllocationClaims";
  static constexpr std::string_view kMethod = "GET";
  // No paging placeholder appears here: the path names only the stack. CreateAllocationClaim uses
  // the same path with POST.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocation_claims";
  using Params = GetAllocationClaimsParams;
  using Payload = ipam_models::V1GetAllocationClaimsResponse;
};

using GetAllocationClaimsReader = common_client::Reader<GetAllocationClaimsOperation>;
using GetAllocationClaimsOK = common_client::OK<GetAllocationClaimsOperation>;
using GetAllocationClaimsUnauthorized = common_client::Unauthorized<GetAllocationClaimsOperation>;
using GetAllocationClaimsInternalServerError =
    common_client::InternalServerError<GetAllocationClaimsOperation>;
using GetAllocationClaimsDefault = common_client::Default<GetAllocationClaimsOperation>;

}  // namespace ipam_client::allocations
