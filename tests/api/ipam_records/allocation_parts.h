// Small allocation parts that the allocation and allocation claim record tests build their cases from.
#pragma once

#include "api/ipam/ipam_models/v1_allocation_spec.h"
#include "api/ipam/ipam_models/v1_condition.h"
#include "api/ipam/ipam_models/v1_reclaim_policy.h"

namespace allocation_parts {

namespace im = ipam_models;

inline const sdk::openapi::DateTime kCreated = sdk::openapi::DateTime::FromCivil(2024, 1, 2, 3, 4, 5);

inline im::V1ReclaimPolicy Reclaim(const char* action) {
  return {.Action = im::ReclaimPolicyReclaimPolicyAction(action)};
}
inline im::V1Condition WithStatus(const char* status) { return {.Status = im::V1ConditionStatus(status)}; }
inline im::V1AllocationSpec WithFamily(const char* family) { return {.IPFamily = im::V1IPFamily(family)}; }

}  // namespace allocation_parts
