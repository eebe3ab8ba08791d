// A network policy of a stack.
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/v1_network_policy_spec.h"

namespace ipam_models {

// Holds one network policy of a stack as plain values and gives the runtime a table that ties each
// JSON key to its member. The rules sit in the optional Spec, so a policy without a spec differs
// from one whose spec is present but empty.
struct V1NetworkPolicy {
  std::string Description{};
  std::string ID{};
  std::optional<NetworkMetadata> Metadata{};
  std::string Name{};
  std::string Slug{};
  std::optional<V1NetworkPolicySpec> Spec{};
  std::string StackID{};

  static const oa::Table& Fields() {
    // Built on the first call and shared by later ones. A member added to the struct needs its row
    // here too, since the table is what links it to a key.
    static const oa::Table table("V1NetworkPolicy", {
                                                        {"description", &V1NetworkPolicy::Description},
                                                        {"id", &V1NetworkPolicy::ID},
                                                        {"metadata", &V1NetworkPolicy::Metadata},
                                                        {"name", &V1NetworkPolicy::Name},
                                                        {"slug", &V1NetworkPolicy::Slug},
                                                        {"spec", &V1NetworkPolicy::Spec},
                                                        {"stackId", &V1NetworkPolicy::StackID},
                                                    });
    return table;
  }
  bool operator==(const V1NetworkPolicy&) const = default;
};

}  // namespace ipam_models
