// One extra host-table entry: an address and the names that resolve to it.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1HostAlias {
  oa::List<std::string> Hostnames{};
  std::string IP{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1HostAlias", {
                                                    {"hostnames", &V1HostAlias::Hostnames},
                                                    {"ip", &V1HostAlias::IP},
                                                });
    return table;
  }
  bool operator==(const V1HostAlias&) const = default;
};

}  // namespace workload_models
