// A virtual private cloud network. Its IP families are plain texts here, kept as the API gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"

namespace ipam_models {

// The network as NetworkEnvelope and the network list page carry it. Beyond the fields of
// NetworkCreateNetworkRequest it has an ID, a stack ID and a virtual network identifier, none of
// which the create body can express.
struct NetworkNetwork {
  std::string ID{};
  oa::List<std::string> IPFamilies{};
  std::string IPV6Subnet{};
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};
  std::string RootSubnet{};
  std::string Slug{};
  std::string StackID{};
  // Starts at 0 and is not optional, so a record never given an identifier equals one given 0.
  std::int32_t VirtualNetworkIdentifier{};

  static const oa::Table& Fields() {
    static const oa::Table table("NetworkNetwork",
                                 {
                                     {"id", &NetworkNetwork::ID},
                                     {"ipFamilies", &NetworkNetwork::IPFamilies},
                                     {"ipv6Subnet", &NetworkNetwork::IPV6Subnet},
                                     {"metadata", &NetworkNetwork::Metadata},
                                     {"name", &NetworkNetwork::Name},
                                     {"rootSubnet", &NetworkNetwork::RootSubnet},
                                     {"slug", &NetworkNetwork::Slug},
                                     {"stackId", &NetworkNetwork::StackID},
                                     {"virtualNetworkIdentifier", &NetworkNetwork::VirtualNetworkIdentifier},
                                 });
    return table;
  }
  // Compares the nested metadata as well, so two copies of one network that differ only in
  // metadata.updatedAt are unequal.
  bool operator==(const NetworkNetwork&) const = default;
};

}  // namespace ipam_models
