#include "tests/support/hostcheck/checks.h"

#include <fmt/format.h>

#include "tests/support/hostcheck/compatible.h"
#include "tests/support/hostcheck/plan_valid.h"

namespace hostcheck {

using sdk::cty::Kind;
using sdk::cty::Path;
using sdk::cty::PathStep;
using sdk::cty::Value;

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

void CheckConforms(const Block& block, const Value& v, Problems& out) {
  sdk::cty::Type want = ImpliedType(block);
  if (!sdk::cty::Conforms(v.type(), want)) {
    Report(out, Path(),
           fmt::format("value of type {} does not conform to the schema's type", v.type().FriendlyName()));
  }
}

// Reports every unknown left in a value that is to be stored.
void CheckKnown(const Value& v, const Path& path, Problems& out) {
  if (v.IsUnknown()) {
    Report(out, path, "unknown value left after the step");
    return;
  }
  Kind k = v.type().kind();
  const auto& elems = v.Elements();
  for (size_t i = 0; i < elems.size(); ++i) {
    CheckKnown(elems[i], k == Kind::Set ? path : path.Index(static_cast<int64_t>(i)), out);
  }
  for (const auto& [name, e] : v.Entries())
    CheckKnown(e, k == Kind::Map ? path.Key(name) : path.Attribute(name), out);
}

bool SurelyEqual(const Value& a, const Value& b) { return a.IsWhollyKnown() && b.IsWhollyKnown() && a == b; }

}  // namespace

Problems CheckPlan(const Block& block, const Value& prior, const Value& config, const Value& planned,
                   const std::vector<Path>& requires_replace) {
  Problems out;
  CheckConforms(block, planned, out);
  if (config.IsNull()) {
    if (!planned.IsNull()) Report(out, Path(), "planned a non-null destroy value");
    return out;
  }
  Problems invalid = CheckPlanValid(block, prior, config, planned);
  out.insert(out.end(), invalid.begin(), invalid.end());
  if (!prior.IsNull()) {
    for (const auto& p : requires_replace) {
      if (!ValueAt(prior, p) && !ValueAt(planned, p)) {
        Report(out, Path(),
               fmt::format("requires replacement for a non-existent attribute path {}", p.ToString()));
      }
    }
  }
  return out;
}

Problems CheckFinalPlan(const Block& block, const Value& saved, const Value& final_plan) {
  return CheckCompatible(block, saved, final_plan);
}

Problems CheckApplied(const Block& block, const Value& planned, const Value& new_state,
                      bool provider_failed) {
  Problems out;
  CheckConforms(block, new_state, out);
  CheckKnown(new_state, Path(), out);
  if (provider_failed) return out;
  if (planned.IsNull() && !new_state.IsNull()) Report(out, Path(), "non-null state after delete");
  if (!planned.IsNull() && new_state.IsNull()) Report(out, Path(), "null state after create or update");
  if (planned.IsNull() || new_state.IsNull()) return out;
  Problems inconsistent = CheckCompatible(block, planned, new_state);
  out.insert(out.end(), inconsistent.begin(), inconsistent.end());
  return out;
}

Problems CheckStored(const Block& block, const Value& state, bool may_be_null) {
  Problems out;
  if (state.IsNull()) {
    if (!may_be_null) Report(out, Path(), "null state");
    return out;
  }
  CheckConforms(block, state, out);
  CheckKnown(state, Path(), out);
  return out;
}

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
    if (b.IsNull() && a.IsNull()) continue;
    if (!SurelyEqual(b, a)) kept.push_back(p);
  }
  return kept;
}

Action ChooseAction(const Value& prior, const Value& planned, const std::vector<Path>& requires_replace) {
  if (planned.IsNull()) return Action::Delete;
  if (prior.IsNull()) return Action::Create;
  if (!KeptReplacePaths(prior, planned, requires_replace).empty()) return Action::Replace;
  if (SurelyEqual(prior, planned)) return Action::NoOp;
  return Action::Update;
}

}  // namespace hostcheck
