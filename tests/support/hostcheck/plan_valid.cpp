/*
 * Compares a planned value with the configuration and the prior state along the block schema.
 * CheckObject settles presence first, then sends each attribute to CheckAttribute and each nested
 * block to CheckNested, which pairs blocks by position or label and returns to CheckObject for
 * their contents. The prior value travels along only as a second allowed answer for attributes;
 * presence and block counts are judged against the configuration alone. A step that finds two
 * sides it cannot pair reports that and skips what lies below, while its siblings are still
 * checked.
 */
#include "tests/support/hostcheck/plan_valid.h"

#include <fmt/format.h>

namespace hostcheck {

using sdk::cty::Path;
using sdk::cty::Value;

namespace {

void CheckObject(const Block& block, const Value& prior, const Value& config, const Value& planned,
                 const Path& path, Problems& out);

void CheckAttribute(const Attribute& a, const Value& prior_in, const Value& config_in,
                    const Value& planned_in, const Path& path, Problems& out) {
  // With refinements dropped, an unknown in the plan equals an unknown of the same type in the
  // configuration even when one of them carries more detail.
  Value prior = Unrefined(prior_in), config = Unrefined(config_in), planned = Unrefined(planned_in);
  if (planned == config) return;
  // Lets a plan keep the stored form of a value: prior a, configuration A, planned a passes. A
  // null configuration does not qualify, so a value removed from the configuration falls through
  // to the tests below.
  if (planned == prior && !prior.IsNull() && !config.IsNull()) return;
  if (a.computed && !a.optional) return;
  // An optional and computed attribute left out of the configuration is the provider's to fill.
  // Once it is set there, it falls through and must match like a plain optional one.
  if (config.IsNull() && a.computed) return;
  // Computed attributes with a null configuration have returned by now, which is why the texts can
  // say non-computed.
  if (config.IsNull() && !planned.IsNull()) {
    Report(out, path,
           a.sensitive
               ? "sensitive planned value for a non-computed attribute"
               : fmt::format("planned value {} for a non-computed attribute", planned.ToDebugString()));
    return;
  }
  // The sensitive texts leave out the values but still tell whether there was a prior value to
  // match.
  if (a.sensitive) {
    Report(out, path,
           prior.IsNull() ? "sensitive planned value does not match config value"
                          : "sensitive planned value does not match config value nor prior value");
  } else if (prior.IsNull()) {
    Report(out, path,
           fmt::format("planned value {} does not match config value {}", planned.ToDebugString(),
                       config.ToDebugString()));
  } else {
    Report(out, path,
           fmt::format("planned value {} does not match config value {} nor prior value {}",
                       planned.ToDebugString(), config.ToDebugString(), prior.ToDebugString()));
  }
}

constexpr const char* kUnknownElement =
    "element representing nested block must not be unknown itself; set nested attribute values to unknown "
    "instead";

void CheckNested(const NestedBlock& nb, const Value& prior, const Value& config_in, const Value& planned,
                 const Path& path, Problems& out) {
  // Also settles null on both sides and unknown on both sides, so the tests below deal only with
  // values that differ.
  if (Unrefined(planned) == Unrefined(config_in)) return;
  if (config_in.IsUnknown()) {
    Report(out, path, fmt::format("planned value {} for unknown dynamic block", planned.ToDebugString()));
    return;
  }
  if (planned.IsUnknown()) {
    Report(out, path,
           "attribute representing nested block must not be unknown itself; set nested attribute values to "
           "unknown instead");
    return;
  }
  // Taken before the null test below: for these modes null is a valid way to say there is no
  // block, and CheckObject weighs it against the configuration.
  if (nb.nesting == Nesting::Single || nb.nesting == Nesting::Group) {
    CheckObject(nb.block, prior, config_in, planned, path, out);
    return;
  }
  if (planned.IsNull()) {
    Report(out, path,
           fmt::format(
               "attribute representing a {} of nested blocks must be empty to indicate no blocks, not null",
               sdk::schema::NestingName(nb.nesting)));
    return;
  }
  sdk::cty::Type elem = ImpliedType(nb.block);
  Value config = config_in.IsNull() ? EmptyValue(nb) : config_in;
  // A block with no counterpart in the prior state is walked with a null of the element type in
  // its place.
  auto prior_at = [&](const Value* p) { return p ? *p : sdk::cty::NullVal(elem); };
  switch (nb.nesting) {
    case Nesting::Single:
    case Nesting::Group:
      return;
    case Nesting::List:
    case Nesting::Map: {
      size_t n = planned.Length(), m = config.Length();
      // Returning here also keeps the list loop below in range, since it indexes the configuration
      // by the plan's positions.
      if (n != m) {
        Report(out, path, fmt::format("block count in plan ({}) disagrees with count in config ({})", n, m));
        return;
      }
      if (nb.nesting == Nesting::List) {
        // The conditional yields a vector of its own, kept alive by the reference, so the pointers
        // given to prior_at stay valid through the loop.
        const auto& priors = prior.IsNull() || prior.IsUnknown() ? std::vector<Value>{} : prior.Elements();
        for (size_t i = 0; i < n; ++i) {
          Path at = path.Index(static_cast<int64_t>(i));
          const Value& p = planned.Elements()[i];
          if (p.IsUnknown()) {
            Report(out, at, kUnknownElement);
            continue;
          }
          CheckObject(nb.block, prior_at(i < priors.size() ? &priors[i] : nullptr), config.Elements()[i], p,
                      at, out);
        }
        return;
      }
      for (const auto& [label, p] : planned.Entries()) {
        Path at = path.Key(label);
        if (p.IsUnknown()) {
          Report(out, at, kUnknownElement);
          continue;
        }
        const Value* c = config.Attr(label);
        if (!c) {
          Report(out, at, fmt::format("block key \"{}\" from plan is not present in config", label));
          continue;
        }
        CheckObject(nb.block, prior_at(prior.IsNull() || prior.IsUnknown() ? nullptr : prior.Attr(label)), *c,
                    p, at, out);
      }
      // Equal counts do not mean equal labels: plan {a, b} and configuration {a, c} pass the count
      // test, then b is reported above and c here.
      for (const auto& [label, c] : config.Entries()) {
        if (!planned.Attr(label)) {
          Report(out, path, fmt::format("block key \"{}\" from config is not present in plan", label));
        }
      }
      return;
    }
    case Nesting::Set:
      // Set elements cannot be correlated with configuration; only their known-ness is checked.
      for (const auto& p : planned.Elements()) {
        if (p.IsUnknown()) Report(out, path, kUnknownElement);
      }
      return;
  }
}

void CheckObject(const Block& block, const Value& prior, const Value& config, const Value& planned,
                 const Path& path, Problems& out) {
  if (planned.IsNull() && !config.IsNull()) {
    Report(out, path, "planned for absence but config wants existence");
    return;
  }
  if (config.IsNull() && !planned.IsNull()) {
    Report(out, path, "planned for existence but config wants absence");
    return;
  }
  if (planned.IsNull()) return;
  for (const auto& a : block.attributes) {
    CheckAttribute(a, AttrOf(prior, a.name, a.type), AttrOf(config, a.name, a.type),
                   AttrOf(planned, a.name, a.type), path.Attribute(a.name), out);
  }
  for (const auto& b : block.block_types) {
    sdk::cty::Type t = ImpliedType(b);
    CheckNested(b, AttrOf(prior, b.type_name, t), AttrOf(config, b.type_name, t),
                AttrOf(planned, b.type_name, t), path.Attribute(b.type_name), out);
  }
}

}  // namespace

Problems CheckPlanValid(const Block& block, const Value& prior, const Value& config, const Value& planned) {
  Problems out;
  CheckObject(block, prior, config, planned, Path(), out);
  return out;
}

}  // namespace hostcheck
