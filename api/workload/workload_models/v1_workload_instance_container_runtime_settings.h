// The runtime environment of container instances.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_dns_config.h"
#include "api/workload/workload_models/v1_host_alias.h"
#include "api/workload/workload_models/v1_workload_instance_security_context.h"

namespace workload_models {

// Groups the settings that apply to container instances; V1WorkloadInstanceRuntimeSettings holds
// it next to its counterpart for virtual machines. DNS and host aliases appear in both, while the
// security context, process sharing and grace period exist on the container side alone.
struct V1WorkloadInstanceContainerRuntimeSettings {
  std::optional<V1DNSConfig> DNSConfig{};
  oa::List<V1HostAlias> HostAliases{};
  std::optional<V1WorkloadInstanceSecurityContext> SecurityContext{};
  // A bare bool has no unset state, so false stands both for not given and for given as false.
  bool ShareProcessNamespace{};
  // Being text, an unset period is empty rather than 0, and "30" and "030" compare as different.
  std::string TerminationGracePeriodSeconds{};  // whole seconds as decimal text

  static const oa::Table& Fields() {
    static const oa::Table table(
        "V1WorkloadInstanceContainerRuntimeSettings",
        {
            {"dnsConfig", &V1WorkloadInstanceContainerRuntimeSettings::DNSConfig},
            {"hostAliases", &V1WorkloadInstanceContainerRuntimeSettings::HostAliases},
            {"securityContext", &V1WorkloadInstanceContainerRuntimeSettings::SecurityContext},
            {"shareProcessNamespace", &V1WorkloadInstanceContainerRuntimeSettings::ShareProcessNamespace},
            {"terminationGracePeriodSeconds",
             &V1WorkloadInstanceContainerRuntimeSettings::TerminationGracePeriodSeconds},
        });
    return table;
  }
  bool operator==(const V1WorkloadInstanceContainerRuntimeSettings&) const = default;
};

}  // namespace workload_models
