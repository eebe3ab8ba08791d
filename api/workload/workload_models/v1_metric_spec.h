// One scaling metric and its target.
#pragma once

#include <cstdint>
#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Names a metric and offers two forms of target for it, one a whole number and the other text. No
// member says which form applies.
struct V1MetricSpec {
  // 0 until set, so an explicit 0 cannot be told from no target.
  std::int32_t AverageUtilization{};
  std::string AverageValue{};
  std::string Metric{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1MetricSpec",
                                 {
                                     {"averageUtilization", &V1MetricSpec::AverageUtilization},
                                     {"averageValue", &V1MetricSpec::AverageValue},
                                     {"metric", &V1MetricSpec::Metric},
                                 });
    return table;
  }
  bool operator==(const V1MetricSpec&) const = default;
};

}  // namespace workload_models
