// One resolver option.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Holds one option as a pair of strings and maps them to the keys name and value.
struct V1DNSConfigOption {
  std::string Name{};
  // Numbers are held as text too, so a setting of 2 is stored as the one-character string 2.
  std::string Value{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1DNSConfigOption", {
                                                          {"name", &V1DNSConfigOption::Name},
                                                          {"value", &V1DNSConfigOption::Value},
                                                      });
    return table;
  }
  bool operator==(const V1DNSConfigOption&) const = default;
};

}  // namespace workload_models
