// A map from text keys to text values (labels and annotations) of allocations and allocation claims; written
// as a JSON object with its members in byte order of their keys. Any key and value are accepted.
#pragma once

#include <string>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct Metav1StringMapEntry : oa::Map<std::string> {
  using Map::Map;
};

}  // namespace ipam_models
