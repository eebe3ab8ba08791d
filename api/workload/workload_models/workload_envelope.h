// The shape of the workload operations' bodies and answers: one record holding one workload. Each envelope is
// a distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/workload/workload_models/v1_workload.h"

namespace workload_models {

template <common_models::RecordName Name>
struct WorkloadEnvelope {
  std::optional<V1Workload> Workload{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"workload", &WorkloadEnvelope::Workload},
                                              });
    return table;
  }
  bool operator==(const WorkloadEnvelope&) const = default;
};

}  // namespace workload_models
