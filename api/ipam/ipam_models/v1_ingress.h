// An inbound rule of a network policy: what it does with traffic from its sources over its protocols.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/v1_action.h"
#include "api/ipam/ipam_models/v1_host_rule.h"
#include "api/ipam/ipam_models/v1_protocols.h"

namespace ipam_models {

struct V1Ingress {
  std::optional<V1Action> Action{};
  std::string Description{};
  std::optional<V1HostRule> From{};
  std::optional<V1Protocols> Protocols{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Ingress", {
                                                  {"action", &V1Ingress::Action},
                                                  {"description", &V1Ingress::Description},
                                                  {"from", &V1Ingress::From},
                                                  {"protocols", &V1Ingress::Protocols},
                                              });
    return table;
  }
  bool operator==(const V1Ingress&) const = default;
};

}  // namespace ipam_models
