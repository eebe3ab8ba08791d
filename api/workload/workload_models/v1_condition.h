// One status condition of an allocation or a claim.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/apimetav1_condition_status.h"

namespace workload_models {

struct V1Condition {
  oa::DateTime LastTransitionTime{};
  std::string Message{};
  std::string ObservedVersion{};
  std::string Reason{};
  std::optional<Apimetav1ConditionStatus> Status{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Condition", {
                                                    {"lastTransitionTime", &V1Condition::LastTransitionTime},
                                                    {"message", &V1Condition::Message},
                                                    {"observedVersion", &V1Condition::ObservedVersion},
                                                    {"reason", &V1Condition::Reason},
                                                    {"status", &V1Condition::Status},
                                                    {"type", &V1Condition::Type},
                                                });
    return table;
  }
  bool operator==(const V1Condition&) const = default;
};

}  // namespace workload_models
