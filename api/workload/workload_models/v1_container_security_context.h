// Security settings of a container.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_container_capabilities.h"

namespace workload_models {

// Collects a container's privilege, file system and user settings, and describes them in a static
// field table.
struct V1ContainerSecurityContext {
  // The booleans here start as false and have no unset state, so "not given" and "false" look
  // alike.
  bool AllowPrivilegeEscalation{};
  std::optional<V1ContainerCapabilities> Capabilities{};
  bool ReadOnlyRootFilesystem{};
  // Kept as text, as is RunAsUser, so an unset id is empty and stays distinct from "0".
  std::string RunAsGroup{};
  bool RunAsNonRoot{};
  std::string RunAsUser{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "V1ContainerSecurityContext",
        {
            {"allowPrivilegeEscalation", &V1ContainerSecurityContext::AllowPrivilegeEscalation},
            {"capabilities", &V1ContainerSecurityContext::Capabilities},
            {"readOnlyRootFilesystem", &V1ContainerSecurityContext::ReadOnlyRootFilesystem},
            {"runAsGroup", &V1ContainerSecurityContext::RunAsGroup},
            {"runAsNonRoot", &V1ContainerSecurityContext::RunAsNonRoot},
            {"runAsUser", &V1ContainerSecurityContext::RunAsUser},
        });
    return table;
  }
  bool operator==(const V1ContainerSecurityContext&) const = default;
};

}  // namespace workload_models
