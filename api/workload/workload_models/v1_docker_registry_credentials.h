// An account on a Docker registry.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Holds the server and the login data for it as four strings, each empty until set and each tied
// to its key by Fields.
struct V1DockerRegistryCredentials {
  std::string Email{};
  std::string Password{};  // a secret: masked wherever the record is rendered
  std::string Server{};
  std::string Username{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1DockerRegistryCredentials",
                                 {
                                     {"email", &V1DockerRegistryCredentials::Email},
                                     {"password", &V1DockerRegistryCredentials::Password},
                                     {"server", &V1DockerRegistryCredentials::Server},
                                     {"username", &V1DockerRegistryCredentials::Username},
                                 });
    return table;
  }
  // Password takes part in the comparison, so two records that differ only there are unequal even
  // if their masked renderings look the same.
  bool operator==(const V1DockerRegistryCredentials&) const = default;
};

}  // namespace workload_models
