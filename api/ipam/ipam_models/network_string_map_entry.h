// A map from text keys to text values (labels and annotations) of networks, subnets, routes and network
// policies; written as a JSON object with its members in byte order of their keys. Any key and value are
// accepted.
#pragma once

#include <string>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct NetworkStringMapEntry : oa::Map<std::string> {
  using Map::Map;
};

}  // namespace ipam_models
