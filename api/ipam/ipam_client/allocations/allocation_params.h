// The parameters of the operations that address one allocation, or one allocation claim, by its slug in a
// stack. Each operation's record is its own type, told apart by its name.
#pragma once

#include <string>

#include "api/common_client/params.h"
#include "api/common_models/record_name.h"

namespace ipam_client::allocations {

template <common_models::RecordName Name>
struct AllocationParams : common_client::Params<AllocationParams<Name>> {
  using Record = AllocationParams;

  std::string AllocationSlug;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(AllocationSlug)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<AllocationParams>& Table() {
    static const common_client::ParamTable<AllocationParams> table{
        {"allocation_slug", &AllocationParams::AllocationSlug},
        {"stack_id", &AllocationParams::StackID},
    };
    return table;
  }
};

template <common_models::RecordName Name>
struct AllocationClaimParams : common_client::Params<AllocationClaimParams<Name>> {
  using Record = AllocationClaimParams;

  std::string AllocationClaimSlug;
  std::string StackID;

  COMMON_CLIENT_ACCESSORS(AllocationClaimSlug)
  COMMON_CLIENT_ACCESSORS(StackID)

  static const common_client::ParamTable<AllocationClaimParams>& Table() {
    static const common_client::ParamTable<AllocationClaimParams> table{
        {"allocation_claim_slug", &AllocationClaimParams::AllocationClaimSlug},
        {"stack_id", &AllocationClaimParams::StackID},
    };
    return table;
  }
};

}  // namespace ipam_client::allocations
