// One volume claim template of a workload.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_metadata.h"
#include "api/workload/workload_models/v1_volume_claim_spec.h"
#include "api/workload/workload_models/volume_claim_volume_claim_phase.h"

namespace workload_models {

// Describes a volume claim by its identity, metadata, phase and spec, and is used as the element
// type of V1WorkloadSpec::VolumeClaimTemplates. The table marks the id and the stack id as
// read-only, while the remaining rows carry no flag.
struct V1VolumeClaim {
  // The read-only mark sits in the table row, not on the C++ member, so code can still assign this
  // field, as it can StackID.
  std::string ID{};
  std::optional<V1Metadata> Metadata{};
  std::string Name{};
  // No phase at all differs from a present "VOLUME_CLAIM_PHASE_UNSPECIFIED", so a test for an
  // unknown phase has to cover both.
  std::optional<VolumeClaimVolumeClaimPhase> Phase{};
  std::string Slug{};
  std::optional<V1VolumeClaimSpec> Spec{};
  std::string StackID{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1VolumeClaim", {
                                                      {"id", &V1VolumeClaim::ID, oa::kReadOnly},
                                                      {"metadata", &V1VolumeClaim::Metadata},
                                                      {"name", &V1VolumeClaim::Name},
                                                      {"phase", &V1VolumeClaim::Phase},
                                                      {"slug", &V1VolumeClaim::Slug},
                                                      {"spec", &V1VolumeClaim::Spec},
                                                      {"stackId", &V1VolumeClaim::StackID, oa::kReadOnly},
                                                  });
    return table;
  }
  bool operator==(const V1VolumeClaim&) const = default;
};

}  // namespace workload_models
