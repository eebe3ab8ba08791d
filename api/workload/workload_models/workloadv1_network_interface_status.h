// The addresses and gateways of one network interface of an instance.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Reports the addresses of a network interface, with IPv4 and IPv6 kept in parallel members: a
// main address, a list of aliases and a gateway for each. Workloadv1Instance holds a list of these
// records.
struct Workloadv1NetworkInterfaceStatus {
  std::string Gateway{};
  std::string IPAddress{};
  // Kept apart from IPAddress, so code that needs all the addresses of an interface has to read
  // both members, and the IPv6 pair likewise.
  oa::List<std::string> IPAddressAliases{};
  std::string IPV6Address{};
  oa::List<std::string> IPV6AddressAliases{};
  std::string IPV6Gateway{};
  // The network is given as text, not as a nested record.
  std::string Network{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "Workloadv1NetworkInterfaceStatus",
        {
            {"gateway", &Workloadv1NetworkInterfaceStatus::Gateway},
            {"ipAddress", &Workloadv1NetworkInterfaceStatus::IPAddress},
            {"ipAddressAliases", &Workloadv1NetworkInterfaceStatus::IPAddressAliases},
            {"ipv6Address", &Workloadv1NetworkInterfaceStatus::IPV6Address},
            {"ipv6AddressAliases", &Workloadv1NetworkInterfaceStatus::IPV6AddressAliases},
            {"ipv6Gateway", &Workloadv1NetworkInterfaceStatus::IPV6Gateway},
            {"network", &Workloadv1NetworkInterfaceStatus::Network},
        });
    return table;
  }
  bool operator==(const Workloadv1NetworkInterfaceStatus&) const = default;
};

}  // namespace workload_models
