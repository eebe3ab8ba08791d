// The value of one environment variable: plain, secret, or taken from the instance.
#pragma once

#include <optional>
#include <string>

#include "api/workload/workload_models/v1_environment_variable_source.h"

namespace workload_models {

struct V1EnvironmentVariable {
  std::string SecretValue{};  // a secret: masked wherever the record is rendered
  std::string Value{};
  std::optional<V1EnvironmentVariableSource> ValueFrom{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1EnvironmentVariable",
                                 {
                                     {"secretValue", &V1EnvironmentVariable::SecretValue},
                                     {"value", &V1EnvironmentVariable::Value},
                                     {"valueFrom", &V1EnvironmentVariable::ValueFrom},
                                 });
    return table;
  }
  bool operator==(const V1EnvironmentVariable&) const = default;
};

}  // namespace workload_models
