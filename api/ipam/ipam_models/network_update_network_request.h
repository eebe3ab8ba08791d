// Body of the network update operation: only the name and the metadata of a network can change.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_string_map_entry.h"

namespace ipam_models {

// The metadata a network update carries. The update is a PATCH, which keeps the members it leaves out, so
// labels and annotations are written whenever present, an empty map included: that is how the removal of the
// last label reaches the platform. Absent maps are left out, never written as null.
struct NetworkUpdateNetworkMetadata {
  std::optional<NetworkStringMapEntry> Annotations{};
  std::optional<NetworkStringMapEntry> Labels{};
  std::string Version{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "NetworkUpdateNetworkMetadata",
        {
            {"annotations", &NetworkUpdateNetworkMetadata::Annotations, oa::kWrittenWhenPresent},
            {"labels", &NetworkUpdateNetworkMetadata::Labels, oa::kWrittenWhenPresent},
            {"version", &NetworkUpdateNetworkMetadata::Version},
        });
    return table;
  }
  bool operator==(const NetworkUpdateNetworkMetadata&) const = default;
};

struct NetworkUpdateNetworkRequest {
  std::optional<NetworkUpdateNetworkMetadata> Metadata{};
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
