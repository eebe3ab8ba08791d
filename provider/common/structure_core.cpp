/*
 * Converts string lists, string maps and selector terms between state values and API records, and
 * copies terms and maps from one API's record types to another's. The templates in the unnamed
 * namespace hold most of the logic and the public functions mainly pick their record types, so a
 * change to one template reaches each API that uses it. Absent and empty are not told apart: an
 * absent list or map comes out as an empty one and does not turn absent again on the way back.
 */
#include "provider/common/structure_core.h"

namespace provider {
namespace {

namespace cty = sdk::cty;

// The text of a state value; the callers' schemas make every such value a string.
std::string Text(const cty::Value* v) { return v != nullptr ? v->AsString() : std::string(); }

// The result is a plain map, not an optional: a state map without entries gives an empty one, so a
// caller that wants the field left out has to test for that itself.
template <class Map>
Map ToMap(const cty::Value& state) {
  Map out;
  for (const auto& [key, value] : state.Entries()) out.emplace(key, value.AsString());
  return out;
}

// The element type is passed explicitly because an absent or empty map has no entry to take it
// from.
template <class Map>
cty::Value FromMap(const std::optional<Map>& map) {
  cty::ValueMap entries;
  if (map) {
    for (const auto& [key, value] : *map) entries.emplace(key, cty::StringVal(value));
  }
  return cty::MapVal(cty::Type::String(), std::move(entries));
}

template <class To, class From>
To CopyMap(const std::optional<From>& in) {
  To out;
  if (in) out.insert(in->begin(), in->end());
  return out;
}

// Order and count are kept, and no entry of the result is null. A term without one of the
// attributes gets an empty text, or an empty list of values, in its place.
template <class Expression>
oa::List<Expression> ToExpressions(const cty::Value& terms) {
  std::vector<std::optional<Expression>> out;
  out.reserve(terms.Length());
  for (const cty::Value& term : terms.Elements()) {
    const cty::Value* values = term.Attr("values");
    out.push_back(Expression{
        .Key = Text(term.Attr("key")),
        .Operator = Text(term.Attr("operator")),
        .Values = values != nullptr ? convertToStringArray(*values) : std::vector<std::string>{},
    });
  }
  return out;
}

template <class Expression>
cty::Value FromExpressions(const oa::List<Expression>& expressions) {
  std::vector<cty::Value> terms;
  for (const auto& e : expressions.value_or(std::vector<std::optional<Expression>>{})) {
    // Null entries are dropped: {a, null, b} gives two terms, so b moves from index 2 to index 1
    // in the state.
    if (!e) continue;
    terms.push_back(cty::ObjectVal(SelectorTermType(), {
                                                           {"key", cty::StringVal(e->Key)},
                                                           {"operator", cty::StringVal(e->Operator)},
                                                           {"values", flattenStringArray(e->Values)},
                                                       }));
  }
  return cty::ListVal(SelectorTermType(), std::move(terms));
}

template <class To, class From>
oa::List<To> CopyExpressions(const oa::List<From>& in) {
  std::vector<std::optional<To>> out;
  for (const auto& e : in.value_or(std::vector<std::optional<From>>{})) {
    // A null entry stays null here, unlike in FromExpressions, so each index names the same term
    // in both lists and {a, null, b} stays three long.
    if (!e) {
      out.emplace_back();
      continue;
    }
    out.push_back(To{.Key = e->Key, .Operator = e->Operator, .Values = e->Values});
  }
  return out;
}

}  // namespace

// Built on the first call and kept from then on, so callers may hold the reference. The attribute
// names must agree with those ToExpressions reads and FromExpressions writes.
const cty::Type& SelectorTermType() {
  static const cty::Type type = cty::Type::Object({
      {"key", cty::Type::String()},
      {"operator", cty::Type::String()},
      {"values", cty::Type::List(cty::Type::String())},
  });
  return type;
}

std::vector<std::string> convertToStringArray(const cty::Value& list) {
  std::vector<std::string> out;
  out.reserve(list.Length());
  for (const cty::Value& v : list.Elements()) out.push_back(v.AsString());
  return out;
}

V1StringMapEntry convertToStringMap(const cty::Value& map) { return ToMap<V1StringMapEntry>(map); }
Metav1StringMapEntry convertToMetaV1StringMap(const cty::Value& map) {
  return ToMap<Metav1StringMapEntry>(map);
}

oa::List<V1MatchExpression> convertComputeMatchExpression(const cty::Value& terms) {
  return ToExpressions<V1MatchExpression>(terms);
}
oa::List<Metav1MatchExpression> convertComputeMetaV1MatchExpression(const cty::Value& terms) {
  return ToExpressions<Metav1MatchExpression>(terms);
}
oa::List<NetworkMatchExpression> convertComputeNetworkMatchExpression(const cty::Value& terms) {
  return ToExpressions<NetworkMatchExpression>(terms);
}

cty::Value flattenStringArray(const std::vector<std::string>& texts) {
  std::vector<cty::Value> out;
  out.reserve(texts.size());
  for (const std::string& t : texts) out.push_back(cty::StringVal(t));
  return cty::ListVal(cty::Type::String(), std::move(out));
}
cty::Value flattenStringArray(const oa::List<std::string>& texts) {
  // The unwrapped vector selects the overload above, so this does not call itself.
  return flattenStringArray(texts.value_or(std::vector<std::string>{}));
}

cty::Value flattenStringMap(const std::optional<V1StringMapEntry>& map) { return FromMap(map); }
cty::Value flattenMetaV1StringMap(const std::optional<Metav1StringMapEntry>& map) { return FromMap(map); }

cty::Value flattenIPFamilies(const oa::List<V1IPFamily>& families) {
  std::vector<std::string> texts;
  for (const auto& f : families.value_or(std::vector<std::optional<V1IPFamily>>{})) {
    // Null families are skipped and the others keep their order.
    if (f) texts.push_back(f->str());
  }
  return flattenStringArray(texts);
}

cty::Value flattenComputeMatchExpressionsOrdered(const oa::List<V1MatchExpression>& expressions) {
  return FromExpressions<V1MatchExpression>(expressions);
}
cty::Value flattenComputeMetaV1MatchExpressionsOrdered(const oa::List<Metav1MatchExpression>& expressions) {
  return FromExpressions<Metav1MatchExpression>(expressions);
}
cty::Value flattenComputeNetworkMatchExpressionsOrdered(const oa::List<NetworkMatchExpression>& expressions) {
  return FromExpressions<NetworkMatchExpression>(expressions);
}

oa::List<NetworkMatchExpression> convertWorkloadToIPAMMatchExpression(const oa::List<V1MatchExpression>& in) {
  return CopyExpressions<NetworkMatchExpression, V1MatchExpression>(in);
}
oa::List<V1MatchExpression> convertIPAMToWorkloadMatchExpression(const oa::List<NetworkMatchExpression>& in) {
  return CopyExpressions<V1MatchExpression, NetworkMatchExpression>(in);
}
// The result is a map even when the input is absent, so assigning it to an optional field sets
// that field.
NetworkStringMapEntry convertWorkloadToIPAMStringMapEntry(const std::optional<V1StringMapEntry>& in) {
  return CopyMap<NetworkStringMapEntry>(in);
}
V1StringMapEntry convertIPAMToWorkloadStringMapEntry(const std::optional<NetworkStringMapEntry>& in) {
  return CopyMap<V1StringMapEntry>(in);
}

}  // namespace provider
