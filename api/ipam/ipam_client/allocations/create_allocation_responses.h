// The operation CreateAllocation and its answers: 200 with a V1Operation; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/create_allocation_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// A type that exists for its constants and aliases: Params ties the operation to its request
// record and Payload to the model of a 200. The 200 carries a V1Operation and not the allocation,
// because the call only starts the creation.
struct CreateAllocationOperation : IPAMOperation {
  static constexpr std::string_view kID = "CreateAllocation";
  static constexpr std::string_view kMethod = "POST";
  // The path is shared with GetAllocations, which differs by its GET. The pattern has no slug
  // placeholder, since it addresses the stack's collection and not one allocation.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocations";
  using Params = CreateAllocationParams;
  using Payload = ipam_models::V1Operation;
};

using CreateAllocationReader = common_client::Reader<CreateAllocationOperation>;
using CreateAllocationOK = common_client::OK<CreateAllocationOperation>;
using CreateAllocationUnauthorized = common_client::Unauthorized<CreateAllocationOperation>;
using CreateAllocationInternalServerError = common_client::InternalServerError<CreateAllocationOperation>;
using CreateAllocationDefault = common_client::Default<CreateAllocationOperation>;

}  // namespace ipam_client::allocations
