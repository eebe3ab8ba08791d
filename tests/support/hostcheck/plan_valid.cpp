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
  Value prior = Unrefined(prior_in), config = Unrefined(config_in), planned = Unrefined(planned_in);
  if (planned == config) return;
  if (planned == prior && !prior.IsNull() && !config.IsNull()) return;
  if (a.computed && !a.optional) return;
  if (config.IsNull() && a.computed) return;
  if (config.IsNull() && !planned.IsNull()) {
    Report(out, path,
           a.sensitive
               ? "planned value for a non-computed attribute"
               : fmt::format("planned value {} for a non-computed attribute", planned.ToDebugString()));
    return;
  }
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

void CheckNested(const NestedBlock& nb, const Value& prior, const Value& config_in, const Value& planned,
                 const Path& path, Problems& out) {
  if (planned.IsNull() && nb.nesting != Nesting::Single) {
    Report(out, path,
           fmt::format(
               "attribute representing a {} of nested blocks must be empty to indicate no blocks, not null",
               sdk::schema::NestingName(nb.nesting)));
    return;
  }
  if (Unrefined(planned) == Unrefined(config_in)) return;
  if (config_in.IsUnknown()) {
    Report(out, path, fmt::format("planned value {} for unknown dynamic block", planned.ToDebugString()));
    return;
  }
  if (planned.IsUnknown()) {
    Report(out, path, "planned unknown value for non-computed block");
    return;
  }
  sdk::cty::Type elem = ImpliedType(nb.block);
  Value config = config_in.IsNull() && nb.nesting != Nesting::Single ? EmptyValue(nb) : config_in;
  const char* unknown_element =
      "element representing nested block must not be unknown itself; set nested attribute values to unknown "
      "instead";
  switch (nb.nesting) {
    case Nesting::Single:
    case Nesting::Group:
      CheckObject(nb.block, prior, config, planned, path, out);
      return;
    case Nesting::List: {
      size_t n = planned.Length(), m = config.Length();
      if (n != m) {
        Report(out, path, fmt::format("block count in plan ({}) disagrees with count in config ({})", n, m));
        return;
      }
      const auto& priors = prior.Elements();
      for (size_t i = 0; i < n; ++i) {
        Path at = path.Index(static_cast<int64_t>(i));
        const Value& p = planned.Elements()[i];
        if (p.IsUnknown()) {
          Report(out, at, unknown_element);
          continue;
        }
        CheckObject(nb.block, i < priors.size() ? priors[i] : sdk::cty::NullVal(elem), config.Elements()[i],
                    p, at, out);
      }
      return;
    }
    case Nesting::Map: {
      for (const auto& [label, p] : planned.Entries()) {
        if (!config.Attr(label)) {
          Report(out, path, fmt::format("block key \"{}\" from plan is not present in config", label));
        }
      }
      for (const auto& [label, c] : config.Entries()) {
        Path at = path.Key(label);
        const Value* p = planned.Attr(label);
        if (!p) {
          Report(out, path, fmt::format("block key \"{}\" from config is not present in plan", label));
          continue;
        }
        if (p->IsUnknown()) {
          Report(out, at, unknown_element);
          continue;
        }
        const Value* pr = prior.IsNull() ? nullptr : prior.Attr(label);
        CheckObject(nb.block, pr ? *pr : sdk::cty::NullVal(elem), c, *p, at, out);
      }
      return;
    }
    case Nesting::Set:
      // Set elements cannot be correlated with configuration; only their known-ness is checked.
      for (const auto& p : planned.Elements()) {
        if (p.IsUnknown()) Report(out, path, unknown_element);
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
