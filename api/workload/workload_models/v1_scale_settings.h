// The metrics by which a target's replica count scales.
#pragma once

#include "api/workload/workload_models/v1_metric_spec.h"

namespace workload_models {

struct V1ScaleSettings {
  oa::List<V1MetricSpec> Metrics{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ScaleSettings", {
                                                        {"metrics", &V1ScaleSettings::Metrics},
                                                    });
    return table;
  }
  bool operator==(const V1ScaleSettings&) const = default;
};

}  // namespace workload_models
