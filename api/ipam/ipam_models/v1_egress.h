// An outbound rule of a network policy: what it does with traffic to its destinations over its protocols.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/v1_action.h"
#include "api/ipam/ipam_models/v1_host_rule.h"
#include "api/ipam/ipam_models/v1_protocols.h"

namespace ipam_models {

struct V1Egress {
  std::optional<V1Action> Action{};
  std::string Description{};
  std::optional<V1Protocols> Protocols{};
  std::optional<V1HostRule> To{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Egress", {
                                                 {"action", &V1Egress::Action},
                                                 {"description", &V1Egress::Description},
                                                 {"protocols", &V1Egress::Protocols},
                                                 {"to", &V1Egress::To},
                                             });
    return table;
  }
  bool operator==(const V1Egress&) const = default;
};

}  // namespace ipam_models
