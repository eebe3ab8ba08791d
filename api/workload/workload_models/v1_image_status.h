// The status of an image. Case-sensitive.
#pragma once

#include <string_view>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Hands oa::Enumeration the type's name and its five values, which the base can read statically
// through its template argument.
struct V1ImageStatus : oa::Enumeration<V1ImageStatus> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "V1ImageStatus";
  static constexpr std::string_view kValues =
      R"(["IMAGE_STATUS_UNKNOWN", "PENDING", "PROCESSING", "READY", "FAILED"])";
};

}  // namespace workload_models
