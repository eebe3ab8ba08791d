// The operation GetAllocation and its answers: 200 with a V1GetAllocationResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/get_allocation_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_get_allocation_response.h"

namespace ipam_client::allocations {

// Joins the request side, GetAllocationParams, to the model of a 200, V1GetAllocationResponse. The
// five aliases below depend on this type alone, so a change to either alias inside it reaches all
// of them without further edits.
struct GetAllocationOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetAllocation";
  static constexpr std::string_view kMethod = "GET";
  // Each placeholder has an entry of the same name in AllocationParams::Table: stack_id for
  // StackID and allocation_slug for AllocationSlug. The table's order differs from the path's, so
  // the names are what link them.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}";
  using Params = GetAllocationParams;
  using Payload = ipam_models::V1GetAllocationResponse;
};

using GetAllocationReader = common_client::Reader<GetAllocationOperation>;
using GetAllocationOK = common_client::OK<GetAllocationOperation>;
using GetAllocationUnauthorized = common_client::Unauthorized<GetAllocationOperation>;
using GetAllocationInternalServerError = common_client::InternalServerError<GetAllocationOperation>;
using GetAllocationDefault = common_client::Default<GetAllocationOperation>;

}  // namespace ipam_client::allocations
