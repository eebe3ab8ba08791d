// The operation DeleteAllocation and its answers: 200 with a V1Operation; 401, 500 and every other status
// with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/ipam/ipam_client/allocations/delete_allocation_parameters.h"
#include "api/ipam/ipam_client/ipam_operation.h"
#include "api/ipam/ipam_models/v1_operation.h"

namespace ipam_client::allocations {

// Gives the shared reader and answer templates what they need to know of this operation. Since
// those templates are instantiated on the operation type, DeleteAllocationOK and
// UpdateAllocationOK stay different types even though both have V1Operation as their payload.
struct DeleteAllocationOperation : IPAMOperation {
  static constexpr std::string_view kID = "DeleteAllocation";
  static constexpr std::string_view kMethod = "DELETE";
  // The placeholder names equal the keys in AllocationParams::Table. With stack_id s1 and
  // allocation_slug a1 the path is /ipam/v1/stacks/s1/allocations/a1, the same one that
  // GetAllocation and UpdateAllocation address with other methods.
  static constexpr std::string_view kPathPattern = "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}";
  using Params = DeleteAllocationParams;
  using Payload = ipam_models::V1Operation;
};

using DeleteAllocationReader = common_client::Reader<DeleteAllocationOperation>;
using DeleteAllocationOK = common_client::OK<DeleteAllocationOperation>;
using DeleteAllocationUnauthorized = common_client::Unauthorized<DeleteAllocationOperation>;
using DeleteAllocationInternalServerError = common_client::InternalServerError<DeleteAllocationOperation>;
using DeleteAllocationDefault = common_client::Default<DeleteAllocationOperation>;

}  // namespace ipam_client::allocations
