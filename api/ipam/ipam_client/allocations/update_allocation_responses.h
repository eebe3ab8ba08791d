// The operation UpdateAllocation and its answers: 200 with a V1Operation; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/update_allocation_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// Supplies the compile-time facts of the update to the reader and answer templates below. Being a
// separate type from UpdateAllocationClaimOperation keeps the answers of the two updates from
// being interchangeable, though both use PATCH and have V1Operation as payload.
struct UpdateAllocationOperation : IPAMOperation {
  static constexpr std::string_view kID = "UpdateAllocation";
  static constexpr std::string_view kMethod = "PATCH";
  // For stack_id s1 and allocation_slug a1 this gives /ipam/v1/stacks/s1/allocations/a1. Both
  // names must stay equal to the keys in UpdateAllocationParams::Table.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}";
  using Params = UpdateAllocationParams;
  using Payload = ipam_models::V1Operation;
};

using UpdateAllocationReader = common_client::Reader<UpdateAllocationOperation>;
using UpdateAllocationOK = common_client::OK<UpdateAllocationOperation>;
using UpdateAllocationUnauthorized = common_client::Unauthorized<UpdateAllocationOperation>;
using UpdateAllocationInternalServerError = common_client::InternalServerError<UpdateAllocationOperation>;
using UpdateAllocationDefault = common_client::Default<UpdateAllocationOperation>;

}  // namespace ipam_client::allocations
