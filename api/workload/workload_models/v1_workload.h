// One compute workload: identity, metadata, what it runs, where it is deployed and its state.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_metadata.h"
#include "api/workload/workload_models/v1_target_map_entry.h"
#include "api/workload/workload_models/v1_workload_definition.h"
#include "api/workload/workload_models/v1_workload_status.h"

namespace workload_models {

// Gathers a workload's identity, spec, targets and state in one record, which WorkloadEnvelope
// wraps for the bodies and answers of the workload operations. One type therefore serves both
// directions, and the read-only flags on id and stackId in the table are what set those two
// members apart.
struct V1Workload {
  // Stays empty text in a record built by default; the flag in the table doesn't stop C++ code
  // from setting it.
  std::string ID{};
  std::optional<V1Metadata> Metadata{};
  std::string Name{};
  std::string Slug{};
  std::optional<V1WorkloadSpec> Spec{};
  std::string StackID{};
  std::optional<V1WorkloadStatus> Status{};
  // Targets sit beside Spec rather than inside it: what runs and where it runs can each be absent
  // independently.
  std::optional<V1TargetMapEntry> Targets{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Workload", {
                                                   {"id", &V1Workload::ID, oa::kReadOnly},
                                                   {"metadata", &V1Workload::Metadata},
                                                   {"name", &V1Workload::Name},
                                                   {"slug", &V1Workload::Slug},
                                                   {"spec", &V1Workload::Spec},
                                                   {"stackId", &V1Workload::StackID, oa::kReadOnly},
                                                   {"status", &V1Workload::Status},
                                                   {"targets", &V1Workload::Targets},
                                               });
    return table;
  }
  bool operator==(const V1Workload&) const = default;
};

}  // namespace workload_models
