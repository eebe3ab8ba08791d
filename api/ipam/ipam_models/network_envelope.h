// The shape of the network operations' bodies and answers: one record holding one network. Each envelope is a
// distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/network_network.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct NetworkEnvelope {
  std::optional<NetworkNetwork> Network{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"network", &NetworkEnvelope::Network},
                                              });
    return table;
  }
  bool operator==(const NetworkEnvelope&) const = default;
};

}  // namespace ipam_models
