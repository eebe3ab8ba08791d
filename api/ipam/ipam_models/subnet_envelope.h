// The shape of the subnet operations' bodies and answers: one record holding one subnet. Each envelope is a
// distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/network_network_subnet.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct SubnetEnvelope {
  std::optional<NetworkNetworkSubnet> Subnet{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"subnet", &SubnetEnvelope::Subnet},
                                              });
    return table;
  }
  bool operator==(const SubnetEnvelope&) const = default;
};

}  // namespace ipam_models
