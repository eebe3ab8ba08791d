// Body of the network update operation: only the name and the metadata of a network can change.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"

namespace ipam_models {

struct NetworkUpdateNetworkRequest {
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};

  static const oa::Table& Fields() {
    static const oa::Table table("NetworkUpdateNetworkRequest",
                                 {
                                     {"metadata", &NetworkUpdateNetworkRequest::Metadata},
                                     {"name", &NetworkUpdateNetworkRequest::Name},
                                 });
    return table;
  }
  bool operator==(const NetworkUpdateNetworkRequest&) const = default;
};

}  // namespace ipam_models
