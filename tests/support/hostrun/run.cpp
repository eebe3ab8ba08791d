/*
 * Walks resources in dependency order, filling in each configuration from the results of the
 * resources walked before it. `Order` sorts by the names found in the configuration strings.
 * `PlanRun` then resolves, plans and records each planned value, and `ApplyRun` repeats the walk
 * with new states in place of planned values. Both go through `ConfigOf` and `Resolve`, which
 * rebuild the configuration string by string, down to `Follow`, which reads a value by its path.
 * Results are kept by the caller's index, not by walk order, and the first failure ends the run.
 */
#include "tests/support/hostrun/run.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace hostrun {

using sdk::cty::Kind;
using sdk::cty::Value;

namespace {

// A piece of a configuration string: text, or a reference (what stands between "${" and "}").
struct Piece {
  std::string text;
  bool reference = false;
};

// Pieces come out in source order and empty text is left out, so a string that is just one
// reference gives exactly one piece, which `ResolveString` relies on for nulls. For
// "${web.ip}/32", `open` is 0 and `close` is 8, so the reference is "web.ip"; the scan resumes at
// 9 and leaves "/32" as text.
sdk::Result<std::vector<Piece>> Pieces(std::string_view s) {
  std::vector<Piece> out;
  size_t at = 0;
  while (at < s.size()) {
    size_t open = s.find("${", at);
    if (open == std::string_view::npos) {
      out.push_back({std::string(s.substr(at)), false});
      break;
    }
    if (open > at) out.push_back({std::string(s.substr(at, open - at)), false});
    size_t close = s.find('}', open);
    if (close == std::string_view::npos) return sdk::Fail(fmt::format("unterminated reference in \"{}\"", s));
    out.push_back({std::string(s.substr(open + 2, close - open - 2)), true});
    at = close + 1;
  }
  return out;
}

// The resource a reference names: what stands before its first dot.
std::string_view NameOf(std::string_view reference) { return reference.substr(0, reference.find('.')); }

// The value a reference names, found from its resource's value one dotted step at a time.
sdk::Result<Value> Follow(std::string_view reference, const ValueOf& value_of) {
  const Value* root = value_of(NameOf(reference));
  if (root == nullptr) return sdk::Fail(fmt::format("Reference to undeclared resource: ${{{}}}", reference));
  Value at = *root;
  // For "alloc.status.0.prefix" `start` takes the dots at 5, 12 and 14, which gives the steps
  // "status", "0" and "prefix". Without a dot the loop is skipped and the resource's whole value
  // is returned.
  size_t start = reference.find('.');
  while (start != std::string_view::npos) {
    size_t dot = reference.find('.', start + 1);
    std::string_view step = reference.substr(start + 1, dot == std::string_view::npos ? dot : dot - start - 1);
    start = dot;
    // Checked before each step but not after the last, so a path that ends on an unknown or null
    // value returns it for `ResolveString` to judge. The result is meant for a string, hence the
    // string type of the unknown.
    if (at.IsUnknown()) return sdk::cty::UnknownVal(sdk::cty::Type::String());
    if (at.IsNull())
      return sdk::Fail(fmt::format("Attempt to get attribute from null value: ${{{}}}", reference));
    const Value* next = nullptr;
    // The first character alone decides between an index and an attribute name. The cast is needed
    // because std::isdigit is undefined for a negative char.
    if (!step.empty() && std::isdigit(static_cast<unsigned char>(step[0]))) {
      size_t index = std::stoul(std::string(step));
      if (index >= at.Elements().size()) {
        return sdk::Fail(fmt::format(
            "Invalid index: ${{{}}}: the given key does not identify an element in this collection value{}",
            reference, at.Elements().empty() ? ": the collection has no elements" : ""));
      }
      next = &at.Elements()[index];
    } else {
      next = at.Attr(step);
      if (next == nullptr)
        return sdk::Fail(fmt::format("Unsupported attribute: ${{{}}} has no \"{}\"", reference, step));
    }
    at = *next;
  }
  return at;
}

sdk::Result<std::string> TextOf(std::string_view reference, const Value& v) {
  switch (v.type().kind()) {
    case Kind::String:
      return v.AsString();
    case Kind::Number:
      return v.AsNumber().ToString();
    case Kind::Bool:
      return std::string(v.AsBool() ? "true" : "false");
    default:
      return sdk::Fail(
          fmt::format("${{{}}} is a {}, which a string cannot hold", reference, v.type().FriendlyName()));
  }
}

sdk::Result<Value> ResolveString(const std::string& s, const ValueOf& value_of) {
  if (s.find("${") == std::string::npos) return sdk::cty::StringVal(s);
  auto pieces = Pieces(s);
  if (!pieces) return sdk::Fail(pieces.error());
  std::string text;
  bool unknown = false;
  for (const Piece& p : *pieces) {
    if (!p.reference) {
      text += p.text;
      continue;
    }
    auto v = Follow(p.text, value_of);
    if (!v) return sdk::Fail(v.error());
    if (v->IsUnknown()) {
      // The loop goes on after an unknown so that a bad reference later in the same string still
      // fails now, instead of staying hidden until the value is known.
      unknown = true;
      continue;
    }
    if (v->IsNull()) {
      // A null can be passed on only when the reference is the whole string; beside text or
      // another reference it has no text to add, so that is an error.
      if (pieces->size() == 1) return sdk::cty::NullVal(sdk::cty::Type::String());
      return sdk::Fail(fmt::format("${{{}}} is null, which text cannot hold", p.text));
    }
    auto piece = TextOf(p.text, *v);
    if (!piece) return sdk::Fail(piece.error());
    text += *piece;
  }
  if (unknown) return sdk::cty::UnknownVal(sdk::cty::Type::String());
  return sdk::cty::StringVal(std::move(text));
}

// `v` rebuilt with every known string replaced by what `f` makes of it.
using StringFunc = std::function<sdk::Result<Value>(const std::string&)>;
// Recurses through collections and stops at the first failure. Only values reach `f`, not map keys
// or attribute names. `Resolve` uses it to replace strings, `References` merely to visit them.
sdk::Result<Value> EachString(const Value& v, const StringFunc& f) {
  if (v.IsNull() || v.IsUnknown()) return v;
  const auto& type = v.type();
  switch (type.kind()) {
    case Kind::String:
      return f(v.AsString());
    case Kind::List:
    case Kind::Set:
    case Kind::Tuple: {
      std::vector<Value> elems;
      for (const auto& e : v.Elements()) {
        auto r = EachString(e, f);
        if (!r) return r;
        elems.push_back(*std::move(r));
      }
      // Lists, sets and maps are rebuilt with their old element type, so an empty one, which has
      // no element to take a type from, keeps it.
      if (type.kind() == Kind::List) return sdk::cty::ListVal(type.ElementType(), std::move(elems));
      if (type.kind() == Kind::Set) return sdk::cty::SetVal(type.ElementType(), std::move(elems));
      return sdk::cty::TupleVal(std::move(elems));
    }
    case Kind::Map:
    case Kind::Object: {
      sdk::cty::ValueMap entries;
      for (const auto& [k, e] : v.Entries()) {
        auto r = EachString(e, f);
        if (!r) return r;
        entries.emplace(k, *std::move(r));
      }
      return type.kind() == Kind::Map ? sdk::cty::MapVal(type.ElementType(), std::move(entries))
                                      : sdk::cty::ObjectVal(type, std::move(entries));
    }
    default:
      return v;
  }
}

// The names a configuration refers to.
std::set<std::string, std::less<>> References(const Value& config) {
  std::set<std::string, std::less<>> out;
  (void)EachString(config, [&](const std::string& s) -> sdk::Result<Value> {
    // An unterminated reference yields no names here. The error still surfaces, because `Resolve`
    // parses the same string again when the walk reaches this resource.
    auto pieces = Pieces(s);
    for (const Piece& p : pieces.value_or(std::vector<Piece>{})) {
      if (p.reference) out.emplace(NameOf(p.text));
    }
    return sdk::cty::StringVal(s);
  });
  return out;
}

std::optional<size_t> IndexOf(const std::vector<RunResource>& resources, std::string_view name) {
  for (size_t i = 0; i < resources.size(); ++i) {
    if (resources[i].name == name) return i;
  }
  return std::nullopt;
}

// The order of the walks: every resource after those it refers to, otherwise as given.
sdk::Result<std::vector<size_t>> Order(const std::vector<RunResource>& resources) {
  // `needs[i]` holds the indexes that must be placed before resource `i`. A name the run lacks is
  // refused here, before anything is planned.
  std::vector<std::vector<size_t>> needs(resources.size());
  for (size_t i = 0; i < resources.size(); ++i) {
    for (const auto& name : References(resources[i].config)) {
      auto at = IndexOf(resources, name);
      if (!at) {
        return sdk::Fail(fmt::format("{} refers to {}, which the run does not hold", resources[i].name, name));
      }
      needs[i].push_back(*at);
    }
  }
  std::vector<size_t> order;
  std::vector<bool> placed(resources.size(), false);
  // Each round starts again from index 0 and takes the first resource whose needs are all placed.
  // If 0 refers to 2 and 1 refers to nothing, the order is 1, 2, 0. A round that finds none means
  // a cycle, which includes a resource that refers to itself.
  while (order.size() < resources.size()) {
    auto ready = [&](size_t i) {
      return !placed[i] && std::all_of(needs[i].begin(), needs[i].end(), [&](size_t n) { return placed[n]; });
    };
    size_t i = 0;
    while (i < resources.size() && !ready(i)) ++i;
    if (i == resources.size()) return sdk::Fail("the run's references form a cycle");
    placed[i] = true;
    order.push_back(i);
  }
  return order;
}

// The summary of the first error diagnostic, or nothing.
std::optional<std::string> FirstError(const Diagnostics& diags) {
  for (const auto& d : diags) {
    if (d.error) return d.summary;
  }
  return std::nullopt;
}

// The configuration of resource `i` with its references resolved against `values` (null: not yet there).
sdk::Result<Value> ConfigOf(const std::vector<RunResource>& resources, size_t i,
                            const std::vector<const Value*>& values) {
  // A null entry would make `Follow` report an undeclared resource. The walks avoid that by taking
  // resources in the sequence from `Order`, so what a configuration names has been filled in
  // already.
  auto config = Resolve(resources[i].config, [&](std::string_view name) -> const Value* {
    auto at = IndexOf(resources, name);
    return at ? values[*at] : nullptr;
  });
  if (!config) return sdk::Fail(sdk::Error::Wrap("configuration of " + resources[i].name, config.error()));
  return config;
}

}  // namespace

sdk::Result<Value> Resolve(const Value& config, const ValueOf& value_of) {
  return EachString(config, [&](const std::string& s) { return ResolveString(s, value_of); });
}

sdk::Result<std::vector<Planned>> PlanRun(Host& host, const std::vector<RunResource>& resources) {
  auto order = Order(resources);
  if (!order) return sdk::Fail(order.error());
  // Sized up front and not grown afterwards: `planned` keeps pointers into this vector, and a
  // reallocation would leave them dangling.
  std::vector<Planned> plans(resources.size());
  std::vector<const Value*> planned(resources.size(), nullptr);
  for (size_t i : *order) {
    auto config = ConfigOf(resources, i, planned);
    if (!config) return sdk::Fail(config.error());
    auto plan = host.Plan(resources[i].type, resources[i].current, *config);
    if (!plan) return sdk::Fail(sdk::Error::Wrap("plan of " + resources[i].name, plan.error()));
    // A call can succeed and still carry an error diagnostic, so both are checked before later
    // resources may see the value.
    if (auto failed = FirstError(plan->diagnostics))
      return sdk::Fail(fmt::format("plan of {}: {}", resources[i].name, *failed));
    plans[i] = *std::move(plan);
    planned[i] = &plans[i].planned;
  }
  return plans;
}

sdk::Result<RunOutcome> ApplyRun(Host& host, const std::vector<RunResource>& resources) {
  auto plans = PlanRun(host, resources);
  if (!plans) return sdk::Fail(plans.error());
  auto order = Order(resources);
  if (!order) return sdk::Fail(order.error());
  RunOutcome out{*std::move(plans), std::vector<Applied>(resources.size())};
  std::vector<const Value*> applied(resources.size(), nullptr);
  for (size_t i : *order) {
    // Resolved afresh against the applied states, so a reference that was unknown in the plan walk
    // can now have its value. The plan handed over with it is still the one saved earlier.
    auto config = ConfigOf(resources, i, applied);
    if (!config) return sdk::Fail(config.error());
    auto done = host.ApplyPlanned(resources[i].type, out.plans[i], *config);
    if (!done) return sdk::Fail(sdk::Error::Wrap("apply of " + resources[i].name, done.error()));
    if (auto failed = FirstError(done->diagnostics))
      return sdk::Fail(fmt::format("apply of {}: {}", resources[i].name, *failed));
    out.applied[i] = *std::move(done);
    applied[i] = &out.applied[i].object.state;
  }
  return out;
}

}  // namespace hostrun
