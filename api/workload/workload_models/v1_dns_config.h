// The resolver settings of an instance.
#pragma once

#include <string>

#include "api/workload/workload_models/v1_dns_config_option.h"

namespace workload_models {

// Collects the name servers, options and search entries as three separate lists, each bound to its
// key in Fields.
struct V1DNSConfig {
  oa::List<std::string> Nameservers{};
  // The elements are records with a name and a value, unlike the plain strings in the other two
  // lists.
  oa::List<V1DNSConfigOption> Options{};
  oa::List<std::string> Searches{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1DNSConfig", {
                                                    {"nameservers", &V1DNSConfig::Nameservers},
                                                    {"options", &V1DNSConfig::Options},
                                                    {"searches", &V1DNSConfig::Searches},
                                                });
    return table;
  }
  bool operator==(const V1DNSConfig&) const = default;
};

}  // namespace workload_models
