// Converters between state values and the selector terms, string maps and string lists of the API records.
// convert… goes from state to records, flatten… from records to state; the copies move records between the
// workload and networking forms. All are pure and never fail.
//
// A selector term in state is a block element {key: string, operator: string, values: list of string}.
// Absent entries (JSON null) inside a list the API returned have nothing to flatten and are left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/ipam/ipam_models/metav1_match_expression.h"
#include "api/ipam/ipam_models/metav1_string_map_entry.h"
#include "api/ipam/ipam_models/network_match_expression.h"
#include "api/ipam/ipam_models/network_string_map_entry.h"
#include "api/workload/workload_models/v1_ip_family.h"
#include "api/workload/workload_models/v1_match_expression.h"
#include "api/workload/workload_models/v1_string_map_entry.h"
#include "sdk/cty/value.h"

namespace provider {

namespace oa = sdk::openapi;
using ipam_models::Metav1MatchExpression;
using ipam_models::Metav1StringMapEntry;
using ipam_models::NetworkMatchExpression;
using ipam_models::NetworkStringMapEntry;
using workload_models::V1IPFamily;
using workload_models::V1MatchExpression;
using workload_models::V1StringMapEntry;

// The state type of one selector term.
const sdk::cty::Type& SelectorTermType();

// The texts of a state list, or of a state set in the order the framework lists its elements.
std::vector<std::string> convertToStringArray(const sdk::cty::Value& list);
inline constexpr auto& convertSetToStringArray = convertToStringArray;
// An unset or empty map gives an empty map.
V1StringMapEntry convertToStringMap(const sdk::cty::Value& map);
Metav1StringMapEntry convertToMetaV1StringMap(const sdk::cty::Value& map);
// One record per selector term, in order; an empty state list gives an empty, present list.
oa::List<V1MatchExpression> convertComputeMatchExpression(const sdk::cty::Value& terms);
oa::List<Metav1MatchExpression> convertComputeMetaV1MatchExpression(const sdk::cty::Value& terms);
oa::List<NetworkMatchExpression> convertComputeNetworkMatchExpression(const sdk::cty::Value& terms);

// A state list of strings; an absent list gives an empty one.
sdk::cty::Value flattenStringArray(const std::vector<std::string>& texts);
sdk::cty::Value flattenStringArray(const oa::List<std::string>& texts);
// A state map of strings; an absent map gives an empty one.
sdk::cty::Value flattenStringMap(const std::optional<V1StringMapEntry>& map);
sdk::cty::Value flattenMetaV1StringMap(const std::optional<Metav1StringMapEntry>& map);
sdk::cty::Value flattenIPFamilies(const oa::List<V1IPFamily>& families);
// One selector term per record, in the order received; records with the same key keep their own places.
sdk::cty::Value flattenComputeMatchExpressionsOrdered(const oa::List<V1MatchExpression>& expressions);
inline constexpr auto& flattenComputeMatchExpressions = flattenComputeMatchExpressionsOrdered;
sdk::cty::Value flattenComputeMetaV1MatchExpressionsOrdered(
    const oa::List<Metav1MatchExpression>& expressions);
sdk::cty::Value flattenComputeNetworkMatchExpressionsOrdered(
    const oa::List<NetworkMatchExpression>& expressions);

// Record-for-record copies between the two APIs' forms, in order; an absent list or map gives an empty,
// present one.
oa::List<NetworkMatchExpression> convertWorkloadToIPAMMatchExpression(const oa::List<V1MatchExpression>& in);
oa::List<V1MatchExpression> convertIPAMToWorkloadMatchExpression(const oa::List<NetworkMatchExpression>& in);
NetworkStringMapEntry convertWorkloadToIPAMStringMapEntry(const std::optional<V1StringMapEntry>& in);
V1StringMapEntry convertIPAMToWorkloadStringMapEntry(const std::optional<NetworkStringMapEntry>& in);

}  // namespace provider
