// A subnet of a virtual private cloud network.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"

namespace ipam_models {

// One type serves the subnet create and update bodies, their answers and the items of the subnet
// list page, so a change to a field or its table entry reaches all of them.
struct NetworkNetworkSubnet {
  std::string ID{};
  // Absent metadata is distinct from present metadata with all its members empty; the two compare
  // unequal.
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};
  std::string NetworkID{};  // the network that holds the subnet
  std::string Prefix{};     // the subnet's address prefix
  std::string Slug{};
  std::string StackID{};

  static const oa::Table& Fields() {
    // The member pointers tie each JSON name to its field, so renaming a C++ field leaves the JSON
    // name as it is.
    static const oa::Table table("NetworkNetworkSubnet", {
                                                             {"id", &NetworkNetworkSubnet::ID},
                                                             {"metadata", &NetworkNetworkSubnet::Metadata},
                                                             {"name", &NetworkNetworkSubnet::Name},
                                                             {"networkId", &NetworkNetworkSubnet::NetworkID},
                                                             {"prefix", &NetworkNetworkSubnet::Prefix},
                                                             {"slug", &NetworkNetworkSubnet::Slug},
                                                             {"stackId", &NetworkNetworkSubnet::StackID},
                                                         });
    return table;
  }
  bool operator==(const NetworkNetworkSubnet&) const = default;
};

}  // namespace ipam_models
