// One port of a container or virtual machine.
#pragma once

#include <cstdint>
#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Describes one port by number and protocol, with a switch for the implicit network policy. The
// port's name is not a member, since V1InstancePortMapEntry holds it as the key.
struct V1InstancePort {
  // False until set, so the policy has to be asked for.
  bool EnableImplicitNetworkPolicy{};
  std::int32_t Port{};
  std::string Protocol{};

  static const oa::Table& Fields() {
    static const oa::Table table(
        "V1InstancePort", {
                              {"enableImplicitNetworkPolicy", &V1InstancePort::EnableImplicitNetworkPolicy},
                              {"port", &V1InstancePort::Port},
                              {"protocol", &V1InstancePort::Protocol},
                          });
    return table;
  }
  bool operator==(const V1InstancePort&) const = default;
};

}  // namespace workload_models
