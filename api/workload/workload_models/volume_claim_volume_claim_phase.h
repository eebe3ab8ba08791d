// The phase of a volume claim. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Supplies its name and its list of values to oa::Enumeration, which receives this type as its
// template argument.
struct VolumeClaimVolumeClaimPhase : oa::Enumeration<VolumeClaimVolumeClaimPhase> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "VolumeClaimVolumeClaimPhase";
  // The raw literal keeps the JSON quotes unescaped; the text must remain one well-formed array.
  static constexpr std::string_view kValues =
      R"(["VOLUME_CLAIM_PHASE_UNSPECIFIED", "PENDING", "UNBOUND", "BOUND"])";
};

}  // namespace workload_models
