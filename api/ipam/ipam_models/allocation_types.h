// The networking API's records that its allocation family is built on.
#pragma once

#include "api/common_models/allocation_family.h"
#include "api/ipam/ipam_models/metav1_match_expression.h"
#include "api/ipam/ipam_models/metav1_metadata.h"
#include "api/ipam/ipam_models/reclaim_policy_reclaim_policy_action.h"
#include "api/ipam/ipam_models/v1_condition_status.h"
#include "api/ipam/ipam_models/v1_ip_family.h"

namespace ipam_models {

struct AllocationTypes {
  using Metadata = Metav1Metadata;
  using MatchExpression = Metav1MatchExpression;
  using IPFamily = V1IPFamily;
  using ConditionStatus = V1ConditionStatus;
  using ReclaimAction = ReclaimPolicyReclaimPolicyAction;
};

}  // namespace ipam_models
