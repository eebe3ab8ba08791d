// The shape of the network policy operations' bodies and answers: one record holding one network policy. Each
// envelope is a distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/v1_network_policy.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct NetworkPolicyEnvelope {
  std::optional<V1NetworkPolicy> NetworkPolicy{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"networkPolicy", &NetworkPolicyEnvelope::NetworkPolicy},
                                              });
    return table;
  }
  bool operator==(const NetworkPolicyEnvelope&) const = default;
};

}  // namespace ipam_models
