// User, group and kernel settings of container instances.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_sysctl.h"

namespace workload_models {

// Collects the identity and kernel parameters under which container instances run. User and group
// are held as text, so an unset one is empty and stays distinct from "0", which as a number would
// look the same as the default.
struct V1WorkloadInstanceSecurityContext {
  std::string RunAsGroup{};
  bool RunAsNonRoot{};
  std::string RunAsUser{};
  // List order counts in a comparison, if oa::List compares like a sequence; the ids are text, as
  // in RunAsUser.
  oa::List<std::string> SupplementalGroups{};
  oa::List<V1Sysctl> Sysctls{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "V1WorkloadInstanceSecurityContext",
        {
            {"runAsGroup", &V1WorkloadInstanceSecurityContext::RunAsGroup},
            {"runAsNonRoot", &V1WorkloadInstanceSecurityContext::RunAsNonRoot},
            {"runAsUser", &V1WorkloadInstanceSecurityContext::RunAsUser},
            {"supplementalGroups", &V1WorkloadInstanceSecurityContext::SupplementalGroups},
            {"sysctls", &V1WorkloadInstanceSecurityContext::Sysctls},
        });
    return table;
  }
  bool operator==(const V1WorkloadInstanceSecurityContext&) const = default;
};

}  // namespace workload_models
