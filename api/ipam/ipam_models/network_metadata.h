// The metadata of networks, subnets, routes and network policies. Unlike Metav1Metadata it has no resource
// name.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_string_map_entry.h"

namespace ipam_models {

// Labels and annotations are optional maps, so an absent map and a present but empty one are
// different values and compare unequal.
struct NetworkMetadata {
  std::optional<NetworkStringMapEntry> Annotations{};
  std::optional<oa::DateTime> CreatedAt{};
  std::optional<oa::DateTime> DeleteRequestedAt{};
  std::optional<NetworkStringMapEntry> Labels{};
  std::optional<oa::DateTime> UpdatedAt{};
  std::string Version{};

  static const oa::Table& Fields() {
    // The three timestamps are marked kReadOnly, while version is an ordinary entry, as it is in
    // NetworkUpdateNetworkMetadata.
    static const oa::Table table(
        "NetworkMetadata", {
                               {"annotations", &NetworkMetadata::Annotations},
                               {"createdAt", &NetworkMetadata::CreatedAt, oa::kReadOnly},
                               {"deleteRequestedAt", &NetworkMetadata::DeleteRequestedAt, oa::kReadOnly},
                               {"labels", &NetworkMetadata::Labels},
                               {"updatedAt", &NetworkMetadata::UpdatedAt, oa::kReadOnly},
                               {"version", &NetworkMetadata::Version},
                           });
    return table;
  }
  // Timestamps and version count too: two records with equal labels but different UpdatedAt values
  // are unequal.
  bool operator==(const NetworkMetadata&) const = default;
};

}  // namespace ipam_models
