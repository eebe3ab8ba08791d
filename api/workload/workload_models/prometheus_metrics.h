// The answer of a metrics query.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/metrics_data.h"
#include "api/workload/workload_models/prometheus_metrics_status.h"

namespace workload_models {

struct PrometheusMetrics {
  std::optional<MetricsData> Data{};
  std::string Error{};
  std::string ErrorType{};
  std::optional<PrometheusMetricsStatus> Status{};
  oa::List<std::string> Warnings{};

  static const oa::Table& Fields() {
    static const oa::Table table("PrometheusMetrics", {
                                                          {"data", &PrometheusMetrics::Data},
                                                          {"error", &PrometheusMetrics::Error},
                                                          {"errorType", &PrometheusMetrics::ErrorType},
                                                          {"status", &PrometheusMetrics::Status},
                                                          {"warnings", &PrometheusMetrics::Warnings},
                                                      });
    return table;
  }
  bool operator==(const PrometheusMetrics&) const = default;
};

}  // namespace workload_models
