// The conversions that allocations and allocation claims share with the claim templates of workloads: the IP
// family, the reclaim policy and a claim's choice of allocation. They are templates over the records, which
// the workload and the networking APIs each define with the same fields.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "provider/common/block_record.h"
#include "provider/common/flatten_values.h"
#include "provider/common/structure_core.h"
#include "sdk/cty/value.h"

namespace provider {

// Selector terms in the form of either API's records.
template <class Expression>
oa::List<Expression> convertSelectorTerms(const sdk::cty::Value& terms) {
  if constexpr (std::is_same_v<Expression, Metav1MatchExpression>) {
    return convertComputeMetaV1MatchExpression(terms);
  } else {
    return convertComputeMatchExpression(terms);
  }
}
inline sdk::cty::Value flattenSelectorTerms(const oa::List<V1MatchExpression>& terms) {
  return flattenComputeMatchExpressionsOrdered(terms);
}
inline sdk::cty::Value flattenSelectorTerms(const oa::List<Metav1MatchExpression>& terms) {
  return flattenComputeMetaV1MatchExpressionsOrdered(terms);
}

// A text gives the family holding it unchanged, whether or not the enumeration lists it (the API judges
// it); any other value gives none.
template <class Family>
std::optional<Family> convertComputeNetworkAllocationIPFamily(const sdk::cty::Value& value) {
  if (value.IsNull() || value.IsUnknown() || value.type().kind() != sdk::cty::Kind::String)
    return std::nullopt;
  return Family(value.AsString());
}

// The first block of a `reclaim_policy` list, or none when the list is empty. Empty texts are left out; the
// action is sent unchanged.
template <class Policy>
std::optional<Policy> convertComputeNetworkAllocationReclaimPolicy(const sdk::cty::Value& list) {
  if (list.IsNull() || list.IsUnknown() || list.Length() == 0) return std::nullopt;
  const sdk::cty::Value& item = list.Elements().front();
  Policy out{.IdleRetentionPeriod = record::Text(item, "idle_retention_period")};
  if (std::string action = record::Text(item, "action"); !action.empty()) {
    out.Action = typename decltype(Policy::Action)::value_type(std::move(action));
  }
  return out;
}

// One block, its action the empty text when absent and its period null when empty; no policy gives no block.
template <class Policy>
sdk::cty::Value flattenComputeNetworkAllocationReclaimPolicy(const std::optional<Policy>& policy) {
  using namespace flatten;
  if (!policy) return None();
  return One({{"action", Text(policy->Action ? policy->Action->str() : std::string())},
              {"idle_retention_period", OptionalText(policy->IdleRetentionPeriod)}});
}

namespace allocation_choice {

template <class Selector>
std::optional<Selector> ConvertSelector(const sdk::cty::Value* block) {
  if (block == nullptr) return std::nullopt;
  using Expression = typename decltype(Selector::MatchExpressions)::value_type::value_type::value_type;
  Selector out{.AllocationClass = record::Text(*block, "allocation_class")};
  if (record::Held(*block, "match_expressions", sdk::cty::Kind::List) != nullptr) {
    out.MatchExpressions = convertSelectorTerms<Expression>(record::Member(*block, "match_expressions"));
  }
  return out;
}

// A template is an allocation of which only the settings (prefix length, family, class, selectors) are
// filled.
template <class Allocation>
std::optional<Allocation> ConvertTemplate(const sdk::cty::Value* block) {
  if (block == nullptr) return std::nullopt;
  using Spec = typename decltype(Allocation::Spec)::value_type;
  using Expression = typename decltype(Spec::Selectors)::value_type::value_type::value_type;
  using Family = typename decltype(Spec::IPFamily)::value_type;
  using Policy = typename decltype(Spec::ReclaimPolicy)::value_type;
  return Allocation{
      .Spec = Spec{
          .AllocationClass = record::Text(*block, "allocation_class"),
          .IPFamily = convertComputeNetworkAllocationIPFamily<Family>(record::Member(*block, "ip_family")),
          .PrefixLength = record::Int32(*block, "prefix_length"),
          .ReclaimPolicy =
              convertComputeNetworkAllocationReclaimPolicy<Policy>(record::Member(*block, "reclaim_policy")),
          .Selectors = convertSelectorTerms<Expression>(record::Member(*block, "selectors")),
      }};
}

template <class Selector>
sdk::cty::Value FlattenSelector(const Selector& selector) {
  using namespace flatten;
  cty::ValueMap block{{"allocation_class", Text(selector.AllocationClass)}};
  if (selector.MatchExpressions && !selector.MatchExpressions->empty()) {
    block.emplace("match_expressions", flattenSelectorTerms(selector.MatchExpressions));
  }
  return One(std::move(block));
}

// A template without a spec gives no block.
template <class Allocation>
sdk::cty::Value FlattenTemplate(const Allocation& allocation) {
  using namespace flatten;
  if (!allocation.Spec) return None();
  const auto& spec = *allocation.Spec;
  cty::ValueMap block{
      {"allocation_class", Text(spec.AllocationClass)},
      {"prefix_length", Int(spec.PrefixLength)},
      {"ip_family", Text(spec.IPFamily ? spec.IPFamily->str() : std::string())},
      {"reclaim_policy", flattenComputeNetworkAllocationReclaimPolicy(spec.ReclaimPolicy)},
  };
  if (spec.Selectors && !spec.Selectors->empty())
    block.emplace("selectors", flattenSelectorTerms(spec.Selectors));
  return One(std::move(block));
}

}  // namespace allocation_choice

// The `allocation` block of a claim: the allocation's name, selector and template, each converted when given
// (the schema of a claim resource lets only one through); no block gives none.
template <class Choice>
std::optional<Choice> convertComputeNetworkAllocationClaimSpecAllocation(const sdk::cty::Value* block) {
  if (block == nullptr) return std::nullopt;
  using Selector = typename decltype(Choice::Selector)::value_type;
  using Allocation = typename decltype(Choice::Template)::value_type;
  return Choice{
      .Name = record::Text(*block, "name"),
      .Selector = allocation_choice::ConvertSelector<Selector>(record::First(*block, "selector")),
      .Template = allocation_choice::ConvertTemplate<Allocation>(record::First(*block, "template")),
  };
}

// A claim without an allocation reference gives no block: a configuration that leaves `allocation` out holds
// none, and an empty block here would plan its removal on every run. A reference gives one block holding the
// name when it is not empty, and the selector and the template when the reference has them.
template <class Choice>
sdk::cty::Value flattenComputeNetworkAllocationClaimSpecAllocation(const std::optional<Choice>& choice) {
  using namespace flatten;
  if (!choice) return None();
  cty::ValueMap block;
  if (!choice->Name.empty()) block.emplace("name", Text(choice->Name));
  if (choice->Selector) block.emplace("selector", allocation_choice::FlattenSelector(*choice->Selector));
  if (choice->Template) block.emplace("template", allocation_choice::FlattenTemplate(*choice->Template));
  return One(std::move(block));
}

}  // namespace provider
