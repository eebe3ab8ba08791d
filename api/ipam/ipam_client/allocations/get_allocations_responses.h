// The operation GetAllocations and its answers: 200 with a V1GetAllocationsResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/get_allocations_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_get_allocations_response.h"

namespace ipam_client::allocations {

// Describes the listing of a stack's allocations, with page parameters going in and
// V1GetAllocationsResponse coming back. It holds no state: its own members are static constants
// and aliases, so the templates below can use it purely as a type argument.
struct GetAllocationsOperation : IPAMOperation {
  static constexpr std::string_view kID = "GetAllocations";
  static constexpr std::string_view kMethod = "GET";
  // This is the collection path, without the allocation_slug segment that GetAllocation adds.
  // CreateAllocation posts to the same path, so the two operations differ here only in kMethod.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocations";
  using Params = GetAllocationsParams;
  using Payload = ipam_models::V1GetAllocationsResponse;
};

using GetAllocationsReader = common_client::Reader<GetAllocationsOperation>;
using GetAllocationsOK = common_client::OK<GetAllocationsOperation>;
using GetAllocationsUnauthorized = common_client::Unauthorized<GetAllocationsOperation>;
using GetAllocationsInternalServerError = common_client::InternalServerError<GetAllocationsOperation>;
using GetAllocationsDefault = common_client::Default<GetAllocationsOperation>;

}  // namespace ipam_client::allocations
