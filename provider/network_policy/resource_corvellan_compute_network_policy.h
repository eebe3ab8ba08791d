// The network policy resource: the definition of `corvellan_compute_network_policy`, which instances and
// networks a policy applies to, its priority and policy types, and its ingress and egress rules.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_compute_network_policy`.
sdk::schema::Resource resourceComputeNetworkPolicy();

// The peer of a rule (`from` of an ingress rule, `to` of an egress rule): a list of at most one block of
// instance selectors, network selectors and IP blocks, made afresh for each use.
sdk::schema::Schema resourceComputeNetworkPolicyHostRuleSchema();

}  // namespace provider
