// Body of the network create operation. Unlike the network itself, its IP families are checked against the
// enumeration.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/v1_ip_family.h"

namespace ipam_models {

// A plain value record whose fields get their JSON names from the table in Fields(). A new field
// has to be added in both places: equality picks it up by itself, the table does not.
struct NetworkCreateNetworkRequest {
  oa::List<V1IPFamily> IPFamilies{};
  std::string IPV6Subnet{};
  // The same metadata type as in NetworkNetwork; its label and annotation entries lack the
  // kWrittenWhenPresent mark that NetworkUpdateNetworkMetadata sets.
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};
  std::string RootSubnet{};
  std::string Slug{};

  static const oa::Table& Fields() {
    // Built on the first call and shared by later ones.
    static const oa::Table table("NetworkCreateNetworkRequest",
                                 {
                                     {"ipFamilies", &NetworkCreateNetworkRequest::IPFamilies},
                                     {"ipv6Subnet", &NetworkCreateNetworkRequest::IPV6Subnet},
                                     {"metadata", &NetworkCreateNetworkRequest::Metadata},
                                     {"name", &NetworkCreateNetworkRequest::Name},
                                     {"rootSubnet", &NetworkCreateNetworkRequest::RootSubnet},
                                     {"slug", &NetworkCreateNetworkRequest::Slug},
                                 });
    return table;
  }
  bool operator==(const NetworkCreateNetworkRequest&) const = default;
};

}  // namespace ipam_models
