// The action of a reclaim policy. Case-sensitive.
#pragma once

#include <string_view>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

// Passes itself to its base, which makes it a type distinct from the other enumerations.
struct ReclaimPolicyReclaimPolicyAction : oa::Enumeration<ReclaimPolicyReclaimPolicyAction> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "ReclaimPolicyReclaimPolicyAction";
  // A JSON array inside a raw string, so its quotes need no escaping.
  static constexpr std::string_view kValues =
      R"(["RECLAIM_POLICY_ACTION_UNSPECIFIED", "DELETE", "RETAIN", "RETAIN_FOR_IDLE_PERIOD"])";
};

}  // namespace ipam_models
