// Names a network whose addresses a route covers.
#pragma once

#include <string>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

// Both IDs are plain texts that start empty, and nothing here checks that they name an existing
// network or stack.
struct RouteNetworkSelector {
  std::string NetworkID{};
  std::string StackID{};

  static const oa::Table& Fields() {
    static const oa::Table table("RouteNetworkSelector", {
                                                             {"networkId", &RouteNetworkSelector::NetworkID},
                                                             {"stackId", &RouteNetworkSelector::StackID},
                                                         });
    return table;
  }
  // Both IDs must match: the same network ID under two stack IDs gives unequal selectors.
  bool operator==(const RouteNetworkSelector&) const = default;
};

}  // namespace ipam_models
