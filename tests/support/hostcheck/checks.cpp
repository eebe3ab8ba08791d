/*
 * Judges a provider's answers the way a host would and picks the action a plan leads to. The Check
 * functions first test that the value's type conforms to the schema and stop there if it does not,
 * since the later comparisons walk the value by that schema; CheckFinalPlan alone goes without
 * this test. Where Findings are returned, `errors` holds violations found here and `relaxed` those
 * from the plan and compatibility checks. ValueAt resolves replacement paths for both CheckPlan
 * and KeptReplacePaths, and ChooseAction builds on the latter.
 */
#include "tests/support/hostcheck/checks.h"

#include <fmt/format.h>

#include "tests/support/hostcheck/compatible.h"
#include "tests/support/hostcheck/plan_valid.h"

namespace hostcheck {

using sdk::cty::Kind;
using sdk::cty::Path;
using sdk::cty::PathStep;
using sdk::cty::Value;

// Empty means the path does not exist, which differs from a null found at its end: null is tested
// only before a further step. Index 2 in a list of two elements gives empty, while a path ending
// at a null attribute gives that null. Below an unknown the answer is an unknown of dynamic type,
// as the real type there is not looked up. No step leads into a set, so such a path gives empty.
std::optional<Value> ValueAt(const Value& v, const Path& path) {
  Value at = v;
  for (const auto& step : path.steps()) {
    if (at.IsNull()) return std::nullopt;
    if (at.IsUnknown()) return sdk::cty::UnknownVal(sdk::cty::Type::Dynamic());
    const Value* next = nullptr;
    Kind k = at.type().kind();
    switch (step.kind) {
      case PathStep::Kind::Attribute:
        if (k == Kind::Object) next = at.Attr(step.name);
        break;
      case PathStep::Kind::Key:
        if (k == Kind::Map) next = at.Attr(step.name);
        break;
      case PathStep::Kind::Index:
        if ((k == Kind::List || k == Kind::Tuple) && step.index >= 0 &&
            static_cast<size_t>(step.index) < at.Elements().size()) {
          next = &at.Elements()[static_cast<size_t>(step.index)];
        }
        break;
    }
    if (!next) return std::nullopt;
    at = *next;
  }
  return at;
}

namespace {

// Reports every unknown left in a value that is to be stored.
void CheckKnown(const Value& v, const Path& path, Problems& out) {
  // An unknown container is reported once, at its own path, without descending.
  if (v.IsUnknown()) {
    Report(out, path, "unknown value left after the step");
    return;
  }
  Kind k = v.type().kind();
  const auto& elems = v.Elements();
  for (size_t i = 0; i < elems.size(); ++i) {
    // Set elements have no index to name them, so a finding inside one carries the path of the
    // set.
    CheckKnown(elems[i], k == Kind::Set ? path : path.Index(static_cast<int64_t>(i)), out);
  }
  for (const auto& [name, e] : v.Entries())
    CheckKnown(e, k == Kind::Map ? path.Key(name) : path.Attribute(name), out);
}

// False means "different or not yet known"; callers must not read it as proof of a change.
bool SurelyEqual(const Value& a, const Value& b) { return a.IsWhollyKnown() && b.IsWhollyKnown() && a == b; }

// A LIST or SET block value of the given elements.
Value BlockCollection(const NestedBlock& b, std::vector<Value> elems) {
  sdk::cty::Type elem = ImpliedType(b.block);
  return b.nesting == Nesting::List ? sdk::cty::ListVal(elem, std::move(elems))
                                    : sdk::cty::SetVal(elem, std::move(elems));
}

// A known block standing in for an unknown one: every leaf unknown, nested lists and sets of one such block.
Value UnknownStub(const Block& block) {
  sdk::cty::ValueMap attrs;
  for (const auto& a : block.attributes) attrs.emplace(a.name, sdk::cty::UnknownVal(a.type));
  for (const auto& b : block.block_types) {
    switch (b.nesting) {
      case Nesting::Single:
      case Nesting::Group:
        attrs.emplace(b.type_name, UnknownStub(b.block));
        break;
      case Nesting::List:
      case Nesting::Set:
        attrs.emplace(b.type_name, BlockCollection(b, {UnknownStub(b.block)}));
        break;
      case Nesting::Map:
        // A map block becomes a known empty map, without a stub entry.
        attrs.emplace(b.type_name, sdk::cty::MapVal(ImpliedType(b.block), {}));
        break;
    }
  }
  return sdk::cty::ObjectVal(ImpliedType(block), std::move(attrs));
}

}  // namespace

// Compares types only and reports at the root path; nulls and unknowns inside the value are not
// looked at.
Problems CheckConforms(const Block& block, const Value& v) {
  Problems out;
  sdk::cty::Type want = ImpliedType(block);
  if (!sdk::cty::Conforms(v.type(), want)) {
    Report(out, Path(),
           fmt::format("value of type {} does not conform to the schema's type", v.type().FriendlyName()));
  }
  return out;
}

Findings CheckPlan(const Block& block, const Value& prior, const Value& config, const Value& planned,
                   const std::vector<Path>& requires_replace) {
  Findings out{CheckConforms(block, planned), {}};
  if (!out.errors.empty()) return out;
  // A null configuration means destroy: the plan has to be null too, and neither the plan rules
  // nor the replacement paths are checked.
  if (config.IsNull()) {
    if (!planned.IsNull()) Report(out.errors, Path(), "planned a non-null destroy value");
    return out;
  }
  out.relaxed = CheckPlanValid(block, prior, config, planned);
  if (!prior.IsNull()) {
    for (const auto& p : requires_replace) {
      // Existing on one side is enough, so a path to a list element that the plan removes is still
      // valid through `prior`. Only a path missing from both is an error.
      if (!ValueAt(prior, p) && !ValueAt(planned, p)) {
        Report(out.errors, Path(),
               fmt::format("requires replacement for a non-existent attribute path {}", p.ToString()));
      }
    }
  }
  return out;
}

std::string_view ActionName(Action a) {
  switch (a) {
    case Action::Create:
      return "Create";
    case Action::Update:
      return "Update";
    case Action::Replace:
      return "DeleteThenCreate";
    case Action::NoOp:
      return "NoOp";
    case Action::Delete:
      return "Delete";
  }
  return "?";
}

// The action may stay the same or change in two ways. Update may become NoOp: an unknown in the
// saved plan rules out NoOp in ChooseAction, but once resolved it can equal the prior value.
// Replace may become Create, which is what ChooseAction returns when the prior value is null. Any
// other change, such as NoOp to Update, is reported.
Problems CheckFinalPlan(const Block& block, Action saved_action, const Value& saved, Action final_action,
                        const Value& final_plan) {
  Problems out;
  bool same = final_action == saved_action ||
              (saved_action == Action::Update && final_action == Action::NoOp) ||
              (saved_action == Action::Replace && final_action == Action::Create);
  if (!same) {
    Report(out, Path(),
           fmt::format("the planned action changed from {} to {}", ActionName(saved_action),
                       ActionName(final_action)));
  }
  // Runs even after an action mismatch, so both kinds of problem appear together.
  Problems inconsistent = CheckCompatible(block, saved, final_plan);
  out.insert(out.end(), inconsistent.begin(), inconsistent.end());
  return out;
}

Findings CheckApplied(const Block& block, const Value& planned, const Value& new_state,
                      bool provider_failed) {
  Findings out{CheckConforms(block, new_state), {}};
  if (!out.errors.empty()) return out;
  CheckKnown(new_state, Path(), out.errors);
  // After a provider failure the state must still have the right type and be wholly known, but it
  // may differ from the plan, so the comparisons below are skipped. Leftover unknowns also stop
  // here.
  if (provider_failed || !out.errors.empty()) return out;
  if (!planned.IsNull()) out.relaxed = CheckCompatible(block, planned, new_state);
  if (planned.IsNull() && !new_state.IsNull()) Report(out.errors, Path(), "non-null state after delete");
  if (!planned.IsNull() && new_state.IsNull())
    Report(out.errors, Path(), "null state after create or update");
  return out;
}

Problems CheckRead(const Block& block, const Value& state) {
  Problems out = CheckConforms(block, state);
  // Unknowns are searched for only in a value of the right type.
  if (out.empty()) CheckKnown(state, Path(), out);
  return out;
}

// Rebuilds a state so that its blocks have the shape the schema implies, working on a copy and
// calling itself for nested blocks. A null LIST becomes an empty list, a null GROUP an object with
// null attributes, and an unknown LIST a list of one stub. A null SINGLE stays null, and
// attributes are left as they are.
Value NormalizeRead(const Block& block, const Value& state) {
  if (state.IsNull() || state.IsUnknown()) return state;
  sdk::cty::ValueMap attrs = state.Entries();
  for (const auto& b : block.block_types) {
    auto it = attrs.find(b.type_name);
    // MAP blocks are kept untouched, including anything nested inside them.
    if (it == attrs.end() || b.nesting == Nesting::Map) continue;
    Value& v = it->second;
    if (b.nesting == Nesting::Single || b.nesting == Nesting::Group) {
      if (v.IsUnknown()) {
        v = UnknownStub(b.block);
      } else if (!v.IsNull()) {
        v = NormalizeRead(b.block, v);
      } else if (b.nesting == Nesting::Group) {
        v = EmptyValue(b.block);
      }
      continue;
    }
    // Stays empty for a null collection, which is how null turns into an empty LIST or SET.
    std::vector<Value> elems;
    if (v.IsUnknown()) {
      elems.push_back(UnknownStub(b.block));
    } else if (!v.IsNull()) {
      for (const auto& e : v.Elements()) elems.push_back(NormalizeRead(b.block, e));
    }
    v = BlockCollection(b, std::move(elems));
  }
  return sdk::cty::ObjectVal(state.type(), std::move(attrs));
}

// Filters the provider's replacement paths down to those where the value changes or might change.
// With prior "a", a planned "a" drops the path, while a planned "b" or unknown keeps it. Without a
// prior object there is nothing to replace, so the result is empty.
std::vector<Path> KeptReplacePaths(const Value& prior, const Value& planned,
                                   const std::vector<Path>& requires_replace) {
  std::vector<Path> kept;
  if (prior.IsNull()) return kept;
  for (const auto& p : requires_replace) {
    auto before = ValueAt(prior, p);
    auto after = ValueAt(planned, p);
    if (!before && !after) continue;
    // A side where the path does not exist compares as null.
    Value b = before.value_or(Value()), a = after.value_or(Value());
    // Handled apart from the equality test, so a missing side and a null side count as no change.
    if (b.IsNull() && a.IsNull()) continue;
    if (!SurelyEqual(b, a)) kept.push_back(p);
  }
  return kept;
}

// The order of the tests matters. A null plan is Delete even when the prior is null too, and
// Replace is tested before Update: size 1 to 2 gives Replace if the path to size is in
// `requires_replace`, otherwise Update. A plan with any unknown left cannot be NoOp.
Action ChooseAction(const Value& prior, const Value& planned, const std::vector<Path>& requires_replace) {
  if (planned.IsNull()) return Action::Delete;
  if (prior.IsNull()) return Action::Create;
  if (!KeptReplacePaths(prior, planned, requires_replace).empty()) return Action::Replace;
  if (SurelyEqual(prior, planned)) return Action::NoOp;
  return Action::Update;
}

}  // namespace hostcheck
