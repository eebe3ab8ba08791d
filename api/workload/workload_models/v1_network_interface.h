// One network interface of a workload's instances.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_assignment.h"
#include "api/workload/workload_models/v1_ip_family.h"

namespace workload_models {

// Ties an interface to its network and subnets by strings, and lists its assignments and IP
// families.
struct V1NetworkInterface {
  oa::List<V1Assignment> Assignments{};
  bool EnableOneToOneNat{};  // written even when false
  // The elements are V1IPFamily values, spelled IPv4 and IPv6 in mixed case, unlike the upper-case
  // values of the other enumerations.
  oa::List<V1IPFamily> IPFamilies{};
  std::string IPV6Subnet{};
  std::string Network{};
  std::string Subnet{};

  static const oa::Table& Fields() {
    // Only enableOneToOneNat carries a flag; oa::kAlwaysWritten must stay on that row for a false
    // to be written.
    static const oa::Table table(
        "V1NetworkInterface",
        {
            {"assignments", &V1NetworkInterface::Assignments},
            {"enableOneToOneNat", &V1NetworkInterface::EnableOneToOneNat, oa::kAlwaysWritten},
            {"ipFamilies", &V1NetworkInterface::IPFamilies},
            {"ipv6Subnet", &V1NetworkInterface::IPV6Subnet},
            {"network", &V1NetworkInterface::Network},
            {"subnet", &V1NetworkInterface::Subnet},
        });
    return table;
  }
  bool operator==(const V1NetworkInterface&) const = default;
};

}  // namespace workload_models
