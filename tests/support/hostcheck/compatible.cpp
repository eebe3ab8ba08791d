/*
 * Walks a planned value and the value that came after it side by side, collecting each point where
 * the second breaks what the first fixed. CheckObject follows the block schema: attributes go to
 * CheckValue, nested blocks back to CheckObject with a longer path. CheckValue follows the type of
 * the value instead, and hands unknown planned values to SatisfiesRefinements. Sets have no stable
 * positions, so both walkers give them to CheckSet along with a match function that reruns the
 * walker on one pair and asks whether it found nothing. Problems are appended to the caller's
 * list, so one run can report several.
 */
#include "tests/support/hostcheck/compatible.h"

#include <fmt/format.h>

#include <functional>

namespace hostcheck {

using sdk::cty::Kind;
using sdk::cty::Path;
using sdk::cty::Value;

bool SatisfiesRefinements(const sdk::cty::Refinements& r, const Value& actual) {
  // An actual value that is still unknown passes whatever the refinements say; its own refinements
  // are not compared. A null is judged by not_null alone, because the tests below read a string, a
  // number or a length.
  if (actual.IsUnknown()) return true;
  if (actual.IsNull()) return !r.not_null;
  if (r.string_prefix && !actual.AsString().starts_with(*r.string_prefix)) return false;
  // A value equal to the bound passes only when the bound is inclusive: with an exclusive lower
  // bound of 5, 5 fails and 6 passes.
  if (r.number_lower) {
    auto c = actual.AsNumber() <=> r.number_lower->value;
    if (c < 0 || (c == 0 && !r.number_lower->inclusive)) return false;
  }
  if (r.number_upper) {
    auto c = actual.AsNumber() <=> r.number_upper->value;
    if (c > 0 || (c == 0 && !r.number_upper->inclusive)) return false;
  }
  auto n = static_cast<int64_t>(actual.Length());
  if (r.length_lower && n < *r.length_lower) return false;
  if (r.length_upper && n > *r.length_upper) return false;
  return true;
}

namespace {

using Match = std::function<bool(const Value& planned, const Value& actual)>;

// Every planned element must correlate with some actual element and the reverse; sets may shrink but not
// grow. Problems on the planned side explain those on the actual side, so those are not looked for then.
void CheckSet(const Value& planned, const Value& actual, const Path& path, const Match& match,
              const char* what, Problems& out) {
  // Set once a planned element finds no partner. The second loop then stops at its first step, but
  // the length test at the end still runs.
  bool planned_side = false;
  for (const auto& p : planned.Elements()) {
    bool found = false;
    // One actual element may serve several planned ones: planned {unknown, a} against actual {a}
    // matches twice and passes.
    for (const auto& a : actual.Elements()) found = found || match(p, a);
    if (!found) {
      planned_side = true;
      Report(out, path,
             fmt::format("planned set element {} does not correlate with any element in actual",
                         p.ToDebugString()));
    }
  }
  for (const auto& a : actual.Elements()) {
    if (planned_side) break;
    bool found = false;
    for (const auto& p : planned.Elements()) found = found || match(p, a);
    if (!found) {
      Report(out, path,
             fmt::format("actual set element {} does not correlate with any element in plan",
                         a.ToDebugString()));
    }
  }
  // Matching is not one to one, so growth needs its own test: a single planned unknown matches
  // both elements of actual {a, b}, and only the lengths 1 and 2 show the difference.
  if (planned.Length() < actual.Length()) {
    Report(out, path, fmt::format("{} changed from {} to {}", what, planned.Length(), actual.Length()));
  }
}

void CheckValue(const Value& planned, const Value& actual, const Path& path, Problems& out) {
  const auto& type = planned.type();
  // A planned type that is still dynamic fixes nothing, so the actual value is accepted whatever
  // its type.
  if (type.kind() == Kind::Dynamic) return;
  // Types are settled first because the branches below read both values by the planned kind; a
  // mismatch ends the walk for this value.
  if (!sdk::cty::Conforms(actual.type(), type)) {
    Report(out, path,
           fmt::format("wrong final value type: {} is required, got {}", type.FriendlyName(),
                       actual.type().FriendlyName()));
    return;
  }
  if (planned.IsUnknown()) {
    if (!SatisfiesRefinements(planned.refinements(), actual)) {
      Report(out, path,
             fmt::format("final value {} does not conform to planning placeholder", actual.ToDebugString()));
    }
    return;
  }
  // Null on both sides agrees. With null and then unknown handled here, the switch sees only
  // known, non-null values on both sides.
  if (actual.IsNull()) {
    if (!planned.IsNull()) Report(out, path, fmt::format("was {}, but now null", planned.ToDebugString()));
    return;
  }
  if (planned.IsNull()) {
    Report(out, path, fmt::format("was null, but now {}", actual.ToDebugString()));
    return;
  }
  if (actual.IsUnknown()) {
    Report(out, path, "was known, but now unknown");
    return;
  }
  switch (type.kind()) {
    case Kind::String:
    case Kind::Number:
    case Kind::Bool:
      if (!(planned == actual)) {
        Report(out, path, fmt::format("was {}, but now {}", planned.ToDebugString(), actual.ToDebugString()));
      }
      return;
    case Kind::List:
    case Kind::Tuple: {
      const auto& p = planned.Elements();
      const auto& a = actual.Elements();
      for (size_t i = 0; i < p.size(); ++i) {
        Path at = path.Index(static_cast<int64_t>(i));
        if (i >= a.size()) {
          Report(out, at, fmt::format("element {} has vanished", i));
        } else {
          CheckValue(p[i], a[i], at, out);
        }
      }
      // The loop above covers the planned positions, this one the surplus: planned [a, b] against
      // actual [a, b, c] gives one problem, at index 2.
      for (size_t i = p.size(); i < a.size(); ++i) {
        Report(out, path.Index(static_cast<int64_t>(i)), fmt::format("new element {} has appeared", i));
      }
      return;
    }
    case Kind::Map:
    case Kind::Object: {
      for (const auto& [k, pv] : planned.Entries()) {
        Path at = type.kind() == Kind::Map ? path.Key(k) : path.Attribute(k);
        const Value* av = actual.Attr(k);
        if (!av) {
          Report(out, at, fmt::format("element \"{}\" has vanished", k));
        } else {
          CheckValue(pv, *av, at, out);
        }
      }
      // The first loop finds vanished and changed keys; this one finds keys that only the actual
      // value has.
      for (const auto& [k, av] : actual.Entries()) {
        if (!planned.Attr(k)) {
          Report(out, type.kind() == Kind::Map ? path.Key(k) : path.Attribute(k),
                 fmt::format("new element \"{}\" has appeared", k));
        }
      }
      return;
    }
    case Kind::Set:
      CheckSet(
          planned, actual, path,
          [&](const Value& p, const Value& a) {
            // The texts of a failed pairing are thrown away, since a mismatch with one candidate
            // means nothing while another may still match.
            Problems ignored;
            CheckValue(p, a, path, ignored);
            return ignored.empty();
          },
          "length", out);
      return;
    case Kind::Dynamic:
      return;
  }
}

void CheckObject(const Block& block, const Value& planned, const Value& actual, const Path& path,
                 Problems& out) {
  // Report writes no path for the root, so the text itself has to say that the whole object is
  // meant.
  const char* root = path.empty() ? "root object " : "";
  if (planned.IsNull() && !actual.IsNull()) {
    Report(out, path, fmt::format("{}was absent, but now present", root));
    return;
  }
  if (actual.IsNull() && !planned.IsNull()) {
    Report(out, path, fmt::format("{}was present, but now absent", root));
    return;
  }
  if (planned.IsNull()) return;
  for (const auto& a : block.attributes) {
    Path at = path.Attribute(a.name);
    // Gathered apart from the main list so that the findings on a sensitive attribute, which may
    // quote its values, collapse into one text without them.
    Problems found;
    CheckValue(AttrOf(planned, a.name, a.type), AttrOf(actual, a.name, a.type), at, found);
    if (a.sensitive && !found.empty()) {
      Report(out, at, "inconsistent values for sensitive attribute");
    } else {
      out.insert(out.end(), found.begin(), found.end());
    }
  }
  for (const auto& b : block.block_types) {
    Path at = path.Attribute(b.type_name);
    sdk::cty::Type t = ImpliedType(b);
    Value p = AttrOf(planned, b.type_name, t), a = AttrOf(actual, b.type_name, t);
    switch (b.nesting) {
      case Nesting::Single:
      case Nesting::Group:
        // A block planned as unknown may turn out absent. Without this test CheckObject would
        // report it as present but now absent, because unknown is not null.
        if (p.IsUnknown() && a.IsNull()) break;
        CheckObject(b.block, p, a, at, out);
        break;
      case Nesting::List: {
        if (p.IsUnknown() || a.IsUnknown() || p.IsNull() || a.IsNull()) break;
        // Blocks are paired by position, so a different count, say 2 planned and 3 actual, gives
        // this one problem and the elements are not compared.
        if (p.Length() != a.Length()) {
          Report(out, at, fmt::format("block count changed from {} to {}", p.Length(), a.Length()));
          break;
        }
        for (size_t i = 0; i < p.Length(); ++i) {
          CheckObject(b.block, p.Elements()[i], a.Elements()[i], at.Index(static_cast<int64_t>(i)), out);
        }
        break;
      }
      case Nesting::Map: {
        if (p.IsUnknown() || p.IsNull() || a.IsNull()) break;
        for (const auto& [label, pv] : p.Entries()) {
          const Value* av = a.Attr(label);
          if (!av) {
            Report(out, at, fmt::format("block key \"{}\" has vanished", label));
          } else {
            CheckObject(b.block, pv, *av, at.Key(label), out);
          }
        }
        for (const auto& [label, av] : a.Entries()) {
          if (!p.Attr(label)) Report(out, at, fmt::format("new block key \"{}\" has appeared", label));
        }
        break;
      }
      case Nesting::Set:
        if (p.IsUnknown() || a.IsUnknown() || p.IsNull() || a.IsNull()) break;
        CheckSet(
            p, a, at,
            [&](const Value& pe, const Value& ae) {
              Problems ignored;
              // Two block elements match when the full block comparison finds nothing, so an
              // unknown attribute in the planned one still matches a value that keeps its
              // refinements.
              CheckObject(b.block, pe, ae, at, ignored);
              return ignored.empty();
            },
            "block set length", out);
        break;
    }
  }
}

}  // namespace

Problems CheckCompatible(const Block& block, const Value& planned, const Value& actual) {
  Problems out;
  CheckObject(block, planned, actual, Path(), out);
  return out;
}

}  // namespace hostcheck
