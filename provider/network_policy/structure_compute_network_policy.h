// Conversion between the state of a `corvellan_compute_network_policy` and the networking API's policy
// records. Plain mapping in both directions: no value is checked, re-cased, defaulted or reordered on the way
// (the API judges what it receives). Selector terms and string maps travel as workload records and are
// copied into the networking form, as the other networking resources do.
#pragma once

#include <optional>
#include <string_view>

#include "api/ipam/ipam_models/network_policy_policy_type.h"
#include "api/ipam/ipam_models/v1_egress.h"
#include "api/ipam/ipam_models/v1_host_rule.h"
#include "api/ipam/ipam_models/v1_ingress.h"
#include "api/ipam/ipam_models/v1_network_policy.h"
#include "api/ipam/ipam_models/v1_protocols.h"
#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkPolicySpecPolicyType;
using ipam_models::V1Egress;
using ipam_models::V1HostRule;
using ipam_models::V1Ingress;
using ipam_models::V1NetworkPolicy;
using ipam_models::V1Protocols;

// The whole policy as the resource data holds it, without id or stack. Its metadata version is the one the
// last read put into state (empty on create): an update plans `version` unknown, since the platform bumps it.
// Every list is present, an empty one included.
V1NetworkPolicy convertComputeNetworkPolicy(const sdk::schema::ResourceData& data);

// The rules of the list at `key` ("ingress", "egress"), in order.
sdk::openapi::List<V1Ingress> convertComputeNetworkPolicyIngress(std::string_view key,
                                                                 const sdk::schema::ResourceData& data);
sdk::openapi::List<V1Egress> convertComputeNetworkPolicyEgress(std::string_view key,
                                                               const sdk::schema::ResourceData& data);
// The first block of a `from` or `to` list; none for an empty list, so that the rule is sent without a peer.
std::optional<V1HostRule> convertComputeNetworkPolicyHostRule(const sdk::cty::Value& rules);
// The first block of a `protocol` list; an empty list gives a record with no member set.
V1Protocols convertComputeNetworkPolicyProtocols(const sdk::cty::Value& protocols);
// The texts exactly as written.
sdk::openapi::List<NetworkPolicySpecPolicyType> convertComputeNetworkPolicyTypes(
    const sdk::cty::Value& types);

// The texts in the API's order; null entries are left out.
sdk::cty::Value flattenComputeNetworkPolicyTypes(
    const sdk::openapi::List<NetworkPolicySpecPolicyType>& types);
// One block per rule, in the API's order; a rule without an action flattens with an empty `action`.
sdk::cty::Value flattenComputeNetworkPolicyIngress(const sdk::openapi::List<V1Ingress>& rules);
sdk::cty::Value flattenComputeNetworkPolicyEgress(const sdk::openapi::List<V1Egress>& rules);
// True when the record is absent or sets no protocol.
bool isProtocolEmpty(const std::optional<V1Protocols>& protocols);
// No block for an empty record; else one block holding only the protocols that are set.
sdk::cty::Value flattenComputeNetworkPolicyProtocols(const std::optional<V1Protocols>& protocols);
// No block for an absent rule; else one block with its selectors and IP blocks in the API's order.
sdk::cty::Value flattenComputeNetworkPolicyHostRule(const std::optional<V1HostRule>& rule);

// Fails when the answer lacks what the state is built from: the policy's metadata or spec, or a rule (a null
// entry in a rule list). Nothing is written then.
sdk::Status checkComputeNetworkPolicyAnswer(const V1NetworkPolicy& policy);

// Writes the policy's attributes in a fixed order; the first write that fails ends it with
// "error setting <key>: <reason>", and the keys written before it stay written. Never writes the ID.
sdk::Status flattenComputeNetworkPolicy(sdk::schema::ResourceData& data, const V1NetworkPolicy& policy);

}  // namespace provider
