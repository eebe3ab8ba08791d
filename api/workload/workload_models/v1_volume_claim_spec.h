// What a volume claim asks for.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_resource_requirements.h"

namespace workload_models {

// Combines a storage class, given as text, with the same V1ResourceRequirements record that
// virtual machines use, so a claim's size is expressed through limits and requests maps rather
// than a field of its own.
struct V1VolumeClaimSpec {
  std::optional<V1ResourceRequirements> Resources{};
  std::string StorageClass{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1VolumeClaimSpec", {
                                                          {"resources", &V1VolumeClaimSpec::Resources},
                                                          {"storageClass", &V1VolumeClaimSpec::StorageClass},
                                                      });
    return table;
  }
  bool operator==(const V1VolumeClaimSpec&) const = default;
};

}  // namespace workload_models
