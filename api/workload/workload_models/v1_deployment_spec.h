// How many replicas a target runs and by which selector terms its locations are chosen.
#pragma once

#include <cstdint>
#include <optional>

#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_scale_settings.h"

namespace workload_models {

// Bundles the replica bounds, the scale settings and the location selectors of one target. The
// bounds are stored as given, and no member function here compares them with each other.
struct V1DeploymentSpec {
  std::int32_t MaxReplicas{};
  // Starts at 0, as MaxReplicas does, so an unset bound and an explicit 0 look the same in memory.
  std::int32_t MinReplicas{};
  // Empty when no scaling was given, which differs from a present record with default members.
  std::optional<V1ScaleSettings> ScaleSettings{};
  oa::List<V1MatchExpression> Selectors{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1DeploymentSpec", {
                                                         {"maxReplicas", &V1DeploymentSpec::MaxReplicas},
                                                         {"minReplicas", &V1DeploymentSpec::MinReplicas},
                                                         {"scaleSettings", &V1DeploymentSpec::ScaleSettings},
                                                         {"selectors", &V1DeploymentSpec::Selectors},
                                                     });
    return table;
  }
  bool operator==(const V1DeploymentSpec&) const = default;
};

}  // namespace workload_models
