// The runtime environment of virtual machine instances.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_dns_config.h"
#include "api/workload/workload_models/v1_host_alias.h"

namespace workload_models {

// Groups the DNS and host alias settings for virtual machine instances. The record repeats two
// members of the container settings instead of sharing a base with them, so a change meant for
// both kinds has to be made in both types and in both tables.
struct V1WorkloadInstanceVMRuntimeSettings {
  std::optional<V1DNSConfig> DNSConfig{};
  oa::List<V1HostAlias> HostAliases{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1WorkloadInstanceVMRuntimeSettings",
                                 {
                                     {"dnsConfig", &V1WorkloadInstanceVMRuntimeSettings::DNSConfig},
                                     {"hostAliases", &V1WorkloadInstanceVMRuntimeSettings::HostAliases},
                                 });
    return table;
  }
  bool operator==(const V1WorkloadInstanceVMRuntimeSettings&) const = default;
};

}  // namespace workload_models
