// The deployment scope and the deployments of a target.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_deployment_spec.h"

namespace workload_models {

// Joins a scope given as text with an optional description of deployments. An unset scope is
// simply empty text, whereas Deployments has a separate absent state, so a present but blank
// V1DeploymentSpec is not equal to none.
struct V1TargetSpec {
  std::string DeploymentScope{};
  std::optional<V1DeploymentSpec> Deployments{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1TargetSpec", {
                                                     {"deploymentScope", &V1TargetSpec::DeploymentScope},
                                                     {"deployments", &V1TargetSpec::Deployments},
                                                 });
    return table;
  }
  bool operator==(const V1TargetSpec&) const = default;
};

}  // namespace workload_models
