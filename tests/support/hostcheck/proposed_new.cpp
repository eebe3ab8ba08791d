/*
 * Builds the proposed new state for a plan: the configuration, with prior values filled in where a
 * computed attribute is left null. MergeObject and MergeNested call each other down the block
 * tree, pairing list blocks by position and map blocks by label. Set blocks have neither, so
 * FitsObject and its helpers first pick a prior element that each configured one could have come
 * from. Those helpers only answer yes or no; the values themselves come from the merge functions.
 */
#include "tests/support/hostcheck/proposed_new.h"

#include <vector>

#include "tests/support/hostcheck/problems.h"

namespace hostcheck {

using sdk::cty::Type;
using sdk::cty::Value;
using sdk::cty::ValueMap;

namespace {

Value MergeObject(const Block& block, const Value& prior, const Value& config);

bool FitsObject(const Block& block, const Value& prior, const Value& config);

// Whether a prior value inside a set element could have come from the configuration's value there: equal,
// or, for a computed attribute, left null by the configuration. Nested sets cannot be correlated, so they
// must be equal whole; nested lists and maps are walked element by element.
bool FitsAttribute(const Attribute& a, const Value& prior, const Value& config) {
  if (Unrefined(prior) == Unrefined(config)) return true;
  if (config.type().kind() == sdk::cty::Kind::Set) return false;
  // A computed attribute that the configuration leaves null fits whatever the prior holds, as the
  // provider may have chosen it. One that is set had to be equal above.
  return a.computed && config.IsNull();
}

bool FitsNested(const NestedBlock& nb, const Value& prior, const Value& config) {
  if (Unrefined(prior) == Unrefined(config)) return true;
  if (nb.nesting == Nesting::Set) return false;
  // The walk goes only into what the prior value holds.
  if (prior.IsNull() || prior.IsUnknown()) return true;
  if (config.IsNull() || config.IsUnknown()) return false;
  switch (nb.nesting) {
    case Nesting::Single:
    case Nesting::Group:
      return FitsObject(nb.block, prior, config);
    case Nesting::List: {
      const auto& p = prior.Elements();
      const auto& c = config.Elements();
      for (size_t i = 0; i < p.size(); ++i) {
        // Extra prior blocks rule the match out, extra configured ones do not: one prior and two
        // configured blocks fit when the first pair fits, two prior and one configured do not.
        if (i >= c.size() || !FitsObject(nb.block, p[i], c[i])) return false;
      }
      return true;
    }
    case Nesting::Map:
      for (const auto& [label, p] : prior.Entries()) {
        const Value* c = config.Attr(label);
        if (!c || !FitsObject(nb.block, p, *c)) return false;
      }
      return true;
    case Nesting::Set:
      return false;
  }
  return false;
}

bool FitsObject(const Block& block, const Value& prior, const Value& config) {
  if (Unrefined(prior) == Unrefined(config)) return true;
  if (prior.IsNull() || prior.IsUnknown()) return true;
  // The prior block is known to exist here, so a null or unknown configured one cannot account for
  // what it holds.
  if (config.IsNull() || config.IsUnknown()) return false;
  for (const auto& a : block.attributes) {
    if (!FitsAttribute(a, AttrOf(prior, a.name, a.type), AttrOf(config, a.name, a.type))) return false;
  }
  for (const auto& b : block.block_types) {
    Type t = ImpliedType(b);
    if (!FitsNested(b, AttrOf(prior, b.type_name, t), AttrOf(config, b.type_name, t))) return false;
  }
  return true;
}

Value MergeNested(const NestedBlock& nb, const Value& prior, const Value& config) {
  // An unknown collection of blocks (a dynamic block over an unknown set) stays as configured.
  if (config.IsUnknown()) return config;
  Type elem = ImpliedType(nb.block);
  switch (nb.nesting) {
    case Nesting::Single:
      // A single block missing from the configuration stays absent even when the prior state had
      // one.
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
        // Blocks past the end of the prior list are taken as configured: with one prior and three
        // configured blocks, only index 0 is merged.
        out.push_back(i < priors.size() ? MergeObject(nb.block, priors[i], c) : c);
      }
      return sdk::cty::ListVal(elem, std::move(out));
    }
    case Nesting::Map: {
      if (config.IsNull() || config.Length() == 0) return config;
      ValueMap out;
      // Goes by the configured labels, so a block whose label has left the configuration drops out
      // together with its prior values.
      for (const auto& [label, c] : config.Entries()) {
        const Value* p = prior.IsNull() ? nullptr : prior.Attr(label);
        out.emplace(label, p ? MergeObject(nb.block, *p, c) : c);
      }
      return sdk::cty::MapVal(elem, std::move(out));
    }
    case Nesting::Set: {
      if (config.IsNull() || config.Length() == 0) return config;
      const std::vector<Value> none;
      const auto& priors = prior.IsNull() || prior.IsUnknown() ? none : prior.Elements();
      // Marks prior elements already claimed, so that one prior element passes its computed values
      // to at most one configured element.
      std::vector<bool> used(priors.size(), false);
      std::vector<Value> out;
      for (const auto& c : config.Elements()) {
        // Stays null when no prior element fits; MergeObject then starts from the block's
        // EmptyValue.
        Value match = sdk::cty::NullVal(elem);
        // The first unclaimed fit wins, so the order of elements decides when several fit. With a
        // computed id, prior {name a, id 1} fits configured {name a, id null}, and the merged
        // element gets id 1.
        for (size_t i = 0; i < priors.size(); ++i) {
          if (!used[i] && FitsObject(nb.block, priors[i], c)) {
            used[i] = true;
            match = priors[i];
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
    // Only a null makes room for the prior value: prior x gives x under a null configuration but y
    // under a configured y, and a configured unknown stays unknown. A non-computed attribute
    // follows the configuration even to null.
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
