#include "tests/support/hostcheck/proposed_new.h"

#include <vector>

namespace hostcheck {

using sdk::cty::Type;
using sdk::cty::Value;
using sdk::cty::ValueMap;

namespace {

Value MergeObject(const Block& block, const Value& prior, const Value& config);

// A prior set element reduced to what configuration could have written: every computed attribute null, at
// every level. A configuration element is paired with a prior one only when it equals this exactly.
Value CompareValue(const Block& block, const Value& v) {
  if (v.IsNull() || v.IsUnknown()) return v;
  ValueMap attrs;
  for (const auto& a : block.attributes) {
    attrs.emplace(a.name, a.computed ? sdk::cty::NullVal(a.type) : AttrOf(v, a.name, a.type));
  }
  for (const auto& b : block.block_types) {
    Value nested = AttrOf(v, b.type_name, ImpliedType(b));
    if (nested.IsNull() || nested.IsUnknown()) {
      attrs.emplace(b.type_name, nested);
      continue;
    }
    Type elem = ImpliedType(b.block);
    switch (b.nesting) {
      case Nesting::Single:
      case Nesting::Group:
        attrs.emplace(b.type_name, CompareValue(b.block, nested));
        break;
      case Nesting::List:
      case Nesting::Set: {
        std::vector<Value> elems;
        for (const auto& e : nested.Elements()) elems.push_back(CompareValue(b.block, e));
        attrs.emplace(b.type_name, b.nesting == Nesting::List ? sdk::cty::ListVal(elem, std::move(elems))
                                                              : sdk::cty::SetVal(elem, std::move(elems)));
        break;
      }
      case Nesting::Map: {
        ValueMap entries;
        for (const auto& [k, e] : nested.Entries()) entries.emplace(k, CompareValue(b.block, e));
        attrs.emplace(b.type_name, sdk::cty::MapVal(elem, std::move(entries)));
        break;
      }
    }
  }
  return sdk::cty::ObjectVal(ImpliedType(block), std::move(attrs));
}

Value MergeNested(const NestedBlock& nb, const Value& prior, const Value& config) {
  // An unknown collection of blocks (a dynamic block over an unknown set) stays as configured.
  if (config.IsUnknown()) return config;
  Type elem = ImpliedType(nb.block);
  switch (nb.nesting) {
    case Nesting::Single:
      if (config.IsNull()) return config;
      return MergeObject(nb.block, prior, config);
    case Nesting::Group:
      return MergeObject(nb.block, prior, config);
    case Nesting::List: {
      if (config.IsNull() || config.Length() == 0) return config;
      const auto& priors = prior.Elements();
      std::vector<Value> out;
      for (size_t i = 0; i < config.Elements().size(); ++i) {
        const Value& c = config.Elements()[i];
        out.push_back(i < priors.size() ? MergeObject(nb.block, priors[i], c) : c);
      }
      return sdk::cty::ListVal(elem, std::move(out));
    }
    case Nesting::Map: {
      if (config.IsNull() || config.Length() == 0) return config;
      ValueMap out;
      for (const auto& [label, c] : config.Entries()) {
        const Value* p = prior.IsNull() ? nullptr : prior.Attr(label);
        out.emplace(label, p ? MergeObject(nb.block, *p, c) : c);
      }
      return sdk::cty::MapVal(elem, std::move(out));
    }
    case Nesting::Set: {
      if (config.IsNull() || config.Length() == 0) return config;
      std::vector<Value> compare;
      for (const auto& p : prior.Elements()) compare.push_back(CompareValue(nb.block, p));
      std::vector<bool> used(compare.size(), false);
      std::vector<Value> out;
      for (const auto& c : config.Elements()) {
        Value match = sdk::cty::NullVal(elem);
        for (size_t i = 0; i < compare.size(); ++i) {
          if (!used[i] && compare[i] == c) {
            used[i] = true;
            match = prior.Elements()[i];
            break;
          }
        }
        out.push_back(MergeObject(nb.block, match, c));
      }
      return sdk::cty::SetVal(elem, std::move(out));
    }
  }
  return config;
}

Value MergeObject(const Block& block, const Value& prior_in, const Value& config) {
  if (config.IsNull() || config.IsUnknown()) return config;
  Value prior = prior_in.IsNull() ? EmptyValue(block) : prior_in;
  ValueMap attrs;
  for (const auto& a : block.attributes) {
    Value c = AttrOf(config, a.name, a.type);
    attrs.emplace(a.name, a.computed && c.IsNull() ? AttrOf(prior, a.name, a.type) : c);
  }
  for (const auto& b : block.block_types) {
    Type t = ImpliedType(b);
    attrs.emplace(b.type_name, MergeNested(b, AttrOf(prior, b.type_name, t), AttrOf(config, b.type_name, t)));
  }
  return sdk::cty::ObjectVal(ImpliedType(block), std::move(attrs));
}

}  // namespace

Value ProposedNew(const Block& block, const Value& prior, const Value& config) {
  if (config.IsNull()) return config;
  return MergeObject(block, prior, config);
}

}  // namespace hostcheck
