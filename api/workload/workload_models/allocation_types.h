// The workload API's records that its allocation family is built on.
#pragma once

#include "api/common_models/allocation_family.h"
#include "api/workload/workload_models/apimetav1_condition_status.h"
#include "api/workload/workload_models/reclaim_policy_reclaim_policy_action.h"
#include "api/workload/workload_models/v1_ip_family.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_metadata.h"

namespace workload_models {

// Maps the member names used by the allocation templates to this API's own records. It holds no
// data: the allocation, claim and condition aliases pass it as their one template argument, so
// changing an entry affects them together.
struct AllocationTypes {
  using Metadata = V1Metadata;
  using MatchExpression = V1MatchExpression;
  using IPFamily = V1IPFamily;
  using ConditionStatus = Apimetav1ConditionStatus;
  using ReclaimAction = ReclaimPolicyReclaimPolicyAction;
};

}  // namespace workload_models
