// One credential for pulling images.
#pragma once

#include <optional>

#include "api/workload/workload_models/v1_docker_registry_credentials.h"

namespace workload_models {

// Wraps the registry account in an optional under the key dockerRegistry, so the kind of
// credential shows in the key, and a credential with no account set stays distinct from an empty
// account.
struct V1ImagePullCredential {
  std::optional<V1DockerRegistryCredentials> DockerRegistry{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ImagePullCredential",
                                 {
                                     {"dockerRegistry", &V1ImagePullCredential::DockerRegistry},
                                 });
    return table;
  }
  bool operator==(const V1ImagePullCredential&) const = default;
};

}  // namespace workload_models
