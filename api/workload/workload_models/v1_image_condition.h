// One condition of an image.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_image_condition_status.h"

namespace workload_models {

// Records one condition: its type, its status, the reason and message behind it, and the times of
// the check and of the transition, each under its own key.
struct V1ImageCondition {
  oa::DateTime CheckedAt{};
  std::string Message{};
  std::string Reason{};
  // The status is an enumeration and not a bool: TRUE and FALSE are text values beside
  // IMAGE_CONDITION_STATUS_UNKNOWN, and an empty optional is a further state, distinct from that
  // unknown value.
  std::optional<V1ImageConditionStatus> Status{};
  oa::DateTime TransitionedAt{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ImageCondition",
                                 {
                                     {"checkedAt", &V1ImageCondition::CheckedAt},
                                     {"message", &V1ImageCondition::Message},
                                     {"reason", &V1ImageCondition::Reason},
                                     {"status", &V1ImageCondition::Status},
                                     {"transitionedAt", &V1ImageCondition::TransitionedAt},
                                     {"type", &V1ImageCondition::Type},
                                 });
    return table;
  }
  bool operator==(const V1ImageCondition&) const = default;
};

}  // namespace workload_models
