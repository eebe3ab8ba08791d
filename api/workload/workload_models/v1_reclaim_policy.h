// What becomes of claimed addresses that are no longer used.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/reclaim_policy_reclaim_policy_action.h"

namespace workload_models {

struct V1ReclaimPolicy {
  std::optional<ReclaimPolicyReclaimPolicyAction> Action{};
  std::string IdleRetentionPeriod{};  // a duration as text, carried as given

  static const oa::Table& Fields() {
    static const oa::Table table("V1ReclaimPolicy",
                                 {
                                     {"action", &V1ReclaimPolicy::Action},
                                     {"idleRetentionPeriod", &V1ReclaimPolicy::IdleRetentionPeriod},
                                 });
    return table;
  }
  bool operator==(const V1ReclaimPolicy&) const = default;
};

}  // namespace workload_models
