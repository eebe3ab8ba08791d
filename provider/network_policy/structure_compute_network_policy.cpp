#include "provider/network_policy/structure_compute_network_policy.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "provider/common/block_record.h"
#include "provider/common/flatten_values.h"
#include "provider/common/state_rows.h"
#include "provider/common/structure_core.h"
#include "provider/common/structure_network_metadata.h"

namespace provider {
namespace {

namespace cty = sdk::cty;
using namespace flatten;
using namespace ipam_models;  // NOLINT: the records are this file's vocabulary
using sdk::schema::ResourceData;

// The vector inside an oa::List, with optional entries because an answer's array may hold nulls.
// `value_or(Items<T>{})` lets a loop treat an absent list as an empty one; the range-for keeps
// that temporary alive while it runs.
template <class T>
using Items = std::vector<std::optional<T>>;

// Visits every protocol of a record with its state key: `plain` those that carry no settings, `ports` those
// with port lists. The one list of protocols that the conversion, the flattening and the emptiness test
// share, so that none of them can miss one.
template <class Protocols, class Plain, class Ports>
void forEachProtocol(Protocols& p, Plain plain, Ports ports) {
  // Each key serves both directions: the conversion looks it up in the configured block and the
  // flattening stores under it. A protocol listed under `ports` must have a record with both port
  // lists, because those callbacks access them.
  plain("ah", p.Ah);
  plain("esp", p.Esp);
  plain("gre", p.Gre);
  plain("icmp", p.Icmp);
  plain("ip6extfh", p.Ip6extfh);
  plain("ipip", p.Ipip);
  plain("sctp", p.Sctp);
  ports("tcp", p.TCP);
  ports("tcp_udp", p.TCPUDP);
  ports("udp", p.UDP);
}

// The first block of a list of at most one block, or null when there is none.
const cty::Value* FirstBlock(const cty::Value& list) {
  // An unknown list counts as having no block, and both tests come before the elements are
  // touched. The pointer returned refers into `list`, so it may be used only while that list
  // lives.
  if (list.IsNull() || list.IsUnknown() || list.Elements().empty()) return nullptr;
  const cty::Value& first = list.Elements().front();
  return first.IsNull() || first.IsUnknown() ? nullptr : &first;
}

// Adds an optional member only when the answer holds a value for it. An empty text or list stays unset, as a
// configuration that leaves the member out holds it: a read with nothing to compare with (after an import)
// would otherwise store "" or [] where the configuration has null, and plan a change that changes nothing.
void PutOptional(cty::ValueMap& block, std::string_view key, const std::string& text) {
  if (!text.empty()) block.emplace(std::string(key), Text(text));
}
void PutOptional(cty::ValueMap& block, std::string_view key, const oa::List<std::string>& texts) {
  if (texts && !texts->empty()) block.emplace(std::string(key), flattenStringArray(texts));
}

std::vector<std::string> Texts(const cty::Value& block, std::string_view key) {
  return convertToStringArray(record::Member(block, key));
}

oa::List<NetworkMatchExpression> Selectors(const cty::Value& terms) {
  return convertWorkloadToIPAMMatchExpression(convertComputeMatchExpression(terms));
}

// Used for the selectors inside a peer. The policy's own selectors go through
// flattenComputeMatchExpressionsOrdered in flattenComputeNetworkPolicy instead.
cty::Value FlattenSelectors(const oa::List<NetworkMatchExpression>& terms) {
  return flattenComputeMatchExpressions(convertIPAMToWorkloadMatchExpression(terms));
}

// `Except` is set even when the block names no exceptions: the record then holds an empty list,
// which flattenComputeNetworkPolicyIPBlock leaves out again on the way back.
V1IPBlock convertComputeNetworkPolicyIPBlock(const cty::Value& block) {
  return {.Cidr = record::Text(block, "cidr"), .Except = Texts(block, "except")};
}

cty::Value flattenComputeNetworkPolicyIPBlock(const oa::List<V1IPBlock>& blocks) {
  std::vector<cty::Value> out;
  for (const auto& b : blocks.value_or(Items<V1IPBlock>{})) {
    // A null IP block is skipped, whereas a null rule makes checkComputeNetworkPolicyAnswer reject
    // the whole answer.
    if (!b) continue;
    cty::ValueMap block{{"cidr", Text(b->Cidr)}};
    PutOptional(block, "except", b->Except);
    out.push_back(Block(std::move(block)));
  }
  return Blocks(std::move(out));
}

// Ingress and egress rules differ only in their record and in the key and member of their peer.
template <class Rule, auto Peer>
oa::List<Rule> ConvertRules(std::string_view key, std::string_view peer, const ResourceData& data) {
  Items<Rule> out;
  for (const cty::Value& rule : data.Get(key).Elements()) {
    Rule converted{
        .Action = V1Action(record::Text(rule, "action")),
        .Description = record::Text(rule, "description"),
        .Protocols = convertComputeNetworkPolicyProtocols(record::Member(rule, "protocol")),
    };
    // `Peer` is a pointer to a member (From or To), which a designated initializer cannot name, so
    // the peer is assigned after the rest of the record is built.
    converted.*Peer = convertComputeNetworkPolicyHostRule(record::Member(rule, peer));
    out.push_back(std::move(converted));
  }
  return out;
}

// The reverse of ConvertRules. Action, protocol and peer are put into every block, with an empty
// text or no nested block where the answer has none; only an empty description is left out.
template <class Rule, auto Peer>
cty::Value FlattenRules(std::string_view peer, const oa::List<Rule>& rules) {
  std::vector<cty::Value> out;
  for (const auto& rule : rules.value_or(Items<Rule>{})) {
    // Protects the dereferences below when a flatten function is called directly; through
    // flattenComputeNetworkPolicy no null rule gets this far.
    if (!rule) continue;
    cty::ValueMap block{
        {"action", Text(rule->Action ? rule->Action->str() : std::string())},
        {"protocol", flattenComputeNetworkPolicyProtocols(rule->Protocols)},
        {std::string(peer), flattenComputeNetworkPolicyHostRule((*rule).*Peer)},
    };
    PutOptional(block, "description", rule->Description);
    out.push_back(Block(std::move(block)));
  }
  return Blocks(std::move(out));
}

// An absent list has no null rule: only a null entry in a list that is present counts.
template <class Rules>
bool HasNullRule(const Rules& rules) {
  return rules && std::ranges::any_of(*rules, [](const auto& rule) { return !rule; });
}

sdk::Status Incomplete(std::string_view what) {
  return sdk::Fail(fmt::format("incomplete network policy answer: {}", what));
}

}  // namespace

// A priority that has no 64-bit integer form is sent as 0, which makes it indistinguishable from a
// configured 0.
V1NetworkPolicy convertComputeNetworkPolicy(const ResourceData& data) {
  return V1NetworkPolicy{
      .Description = data.Get("description").AsString(),
      .Metadata = convertComputeNetworkMetadata(data),
      .Name = data.Get("name").AsString(),
      .Slug = data.Get("slug").AsString(),
      .Spec =
          V1NetworkPolicySpec{
              .Egress = convertComputeNetworkPolicyEgress("egress", data),
              .Ingress = convertComputeNetworkPolicyIngress("ingress", data),
              .InstanceSelectors = Selectors(data.Get("instance_selector")),
              .NetworkSelectors = Selectors(data.Get("network_selector")),
              .PolicyTypes = convertComputeNetworkPolicyTypes(data.Get("policy_types")),
              // The schema keeps `priority` within 32 bits, so the narrowing never changes it.
              .Priority = static_cast<std::int32_t>(data.Get("priority").AsNumber().ToInt64().value_or(0)),
          },
  };
}

// `key` names the rule list in the resource data, "from" the peer block within each rule, and the
// member pointer the place where the converted peer goes. The last two must name the same side.
oa::List<V1Ingress> convertComputeNetworkPolicyIngress(std::string_view key, const ResourceData& data) {
  return ConvertRules<V1Ingress, &V1Ingress::From>(key, "from", data);
}

oa::List<V1Egress> convertComputeNetworkPolicyEgress(std::string_view key, const ResourceData& data) {
  return ConvertRules<V1Egress, &V1Egress::To>(key, "to", data);
}

std::optional<V1HostRule> convertComputeNetworkPolicyHostRule(const cty::Value& rules) {
  const cty::Value* rule = FirstBlock(rules);
  // No peer block and an empty peer block stay distinct: the first gives no record at all, the
  // second a V1HostRule whose lists are empty.
  if (rule == nullptr) return std::nullopt;
  Items<V1IPBlock> blocks;
  for (const cty::Value& block : record::List(*rule, "ip_block")) {
    blocks.push_back(convertComputeNetworkPolicyIPBlock(block));
  }
  return V1HostRule{
      .InstanceSelectors = Selectors(record::Member(*rule, "instance_selector")),
      .IPBlock = std::move(blocks),
      .NetworkSelectors = Selectors(record::Member(*rule, "network_selector")),
  };
}

V1Protocols convertComputeNetworkPolicyProtocols(const cty::Value& protocols) {
  V1Protocols out;
  const cty::Value* block = FirstBlock(protocols);
  if (block == nullptr) return out;
  // For example, a block with one `icmp` block and a `tcp` block whose destination_ports is
  // ["443"] sets Icmp to an empty record and TCP to one with that destination port and an empty
  // source list. The other members stay unset.
  forEachProtocol(
      out,
      [&](std::string_view key, auto& member) {
        // Presence is the whole setting here, so nothing inside the nested block is read.
        if (!record::List(*block, key).empty()) member.emplace();
      },
      [&](std::string_view key, auto& member) {
        const cty::Value* ports = record::First(*block, key);
        if (ports == nullptr) return;
        member.emplace();
        member->DestinationPorts = Texts(*ports, "destination_ports");
        member->SourcePorts = Texts(*ports, "source_ports");
      });
  return out;
}

oa::List<NetworkPolicySpecPolicyType> convertComputeNetworkPolicyTypes(const cty::Value& types) {
  Items<NetworkPolicySpecPolicyType> out;
  for (const std::string& type : convertToStringArray(types))
    out.emplace_back(NetworkPolicySpecPolicyType(type));
  return out;
}

cty::Value flattenComputeNetworkPolicyTypes(const oa::List<NetworkPolicySpecPolicyType>& types) {
  std::vector<std::string> texts;
  for (const auto& type : types.value_or(Items<NetworkPolicySpecPolicyType>{})) {
    if (type) texts.push_back(type->str());
  }
  return flattenStringArray(texts);
}

cty::Value flattenComputeNetworkPolicyIngress(const oa::List<V1Ingress>& rules) {
  return FlattenRules<V1Ingress, &V1Ingress::From>("from", rules);
}

cty::Value flattenComputeNetworkPolicyEgress(const oa::List<V1Egress>& rules) {
  return FlattenRules<V1Egress, &V1Egress::To>("to", rules);
}

bool isProtocolEmpty(const std::optional<V1Protocols>& protocols) {
  if (!protocols) return true;
  bool any = false;
  // One generic lambda serves as both callbacks because only presence matters: a `tcp` record
  // without any ports still counts as a protocol that is set.
  auto set = [&](std::string_view, const auto& member) { any = any || member.has_value(); };
  forEachProtocol(*protocols, set, set);
  return !any;
}

cty::Value flattenComputeNetworkPolicyProtocols(const std::optional<V1Protocols>& protocols) {
  // This also guards the dereference of `protocols` below, since an absent record counts as empty.
  if (isProtocolEmpty(protocols)) return None();
  cty::ValueMap block;
  forEachProtocol(
      *protocols,
      [&](std::string_view key, const auto& member) {
        // A block without attributes marks the protocol as set; the conversion finds it by the
        // list not being empty.
        if (member) block.emplace(std::string(key), One({}));
      },
      [&](std::string_view key, const auto& member) {
        if (!member) return;
        cty::ValueMap ports;
        PutOptional(ports, "destination_ports", member->DestinationPorts);
        PutOptional(ports, "source_ports", member->SourcePorts);
        // The block is stored even when both port lists were left out of it. Without it, a
        // protocol set without ports would vanish from the state.
        block.emplace(std::string(key), One(std::move(ports)));
      });
  return Blocks({Block(std::move(block))});
}

cty::Value flattenComputeNetworkPolicyHostRule(const std::optional<V1HostRule>& rule) {
  if (!rule) return None();
  // All three keys are present even when their lists are empty, so a peer without any terms still
  // flattens to one block rather than to none.
  return One({
      {"instance_selector", FlattenSelectors(rule->InstanceSelectors)},
      {"network_selector", FlattenSelectors(rule->NetworkSelectors)},
      {"ip_block", flattenComputeNetworkPolicyIPBlock(rule->IPBlock)},
  });
}

sdk::Status checkComputeNetworkPolicyAnswer(const V1NetworkPolicy& policy) {
  // The order matters: the rule checks below dereference the spec, and flattenComputeNetworkPolicy
  // dereferences both records once this check has passed. The first gap found is the one reported.
  if (!policy.Metadata) return Incomplete("no metadata");
  if (!policy.Spec) return Incomplete("no spec");
  // Rejected rather than skipped, because FlattenRules would drop the entry and the state would
  // show fewer rules than the answer lists.
  if (HasNullRule(policy.Spec->Ingress)) return Incomplete("a null ingress rule");
  if (HasNullRule(policy.Spec->Egress)) return Incomplete("a null egress rule");
  return {};
}

sdk::Status flattenComputeNetworkPolicy(ResourceData& data, const V1NetworkPolicy& policy) {
  if (auto checked = checkComputeNetworkPolicyAnswer(policy); !checked) return checked;
  const NetworkMetadata& metadata = *policy.Metadata;
  const V1NetworkPolicySpec& spec = *policy.Spec;
  const auto map = [](const std::optional<NetworkStringMapEntry>& entries) {
    return flattenStringMap(convertIPAMToWorkloadStringMapEntry(entries));
  };
  return setInOrder(data,
                    {
                        {"name", [&] { return Text(policy.Name); }},
                        {"slug", [&] { return Text(policy.Slug); }},
                        {"description", [&] { return Text(policy.Description); }},
                        {"version", [&] { return Text(metadata.Version); }},
                        {"labels", [&] { return map(metadata.Labels); }},
                        {"annotations", [&] { return map(metadata.Annotations); }},
                        {"instance_selector", [&] { return FlattenSelectors(spec.InstanceSelectors); }},
                        {"network_selector", [&] { return FlattenSelectors(spec.NetworkSelectors); }},
                        {"policy_types", [&] { return flattenComputeNetworkPolicyTypes(spec.PolicyTypes); }},
                        {"priority", [&] { return Int(spec.Priority); }},
                        {"ingress", [&] { return flattenComputeNetworkPolicyIngress(spec.Ingress); }},
                        {"egress", [&] { return flattenComputeNetworkPolicyEgress(spec.Egress); }},
                    });
}

}  // namespace provider
