// Answer of the read of an instance's initial password.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1GetWorkloadInstanceInitialPasswordResponse {
  std::string Password{};  // a secret: masked wherever the record is rendered

  static const oa::Table& Fields() {
    static const oa::Table table("V1GetWorkloadInstanceInitialPasswordResponse",
                                 {
                                     {"password", &V1GetWorkloadInstanceInitialPasswordResponse::Password},
                                 });
    return table;
  }
  bool operator==(const V1GetWorkloadInstanceInitialPasswordResponse&) const = default;
};

}  // namespace workload_models
