/*
 * Sorts findings into fatal and tolerated ones, puts the path in front of a problem's text, and
 * strips refinements from values so that two unknowns can be compared by type alone.
 */
#include "tests/support/hostcheck/problems.h"

#include <algorithm>

namespace hostcheck {

using sdk::cty::Kind;
using sdk::cty::Value;

Verdict Judge(const Findings& found, bool legacy_type_system) {
  Verdict out{found.errors, {}};
  Problems& relaxed = legacy_type_system ? out.tolerated : out.errors;
  relaxed.insert(relaxed.end(), found.relaxed.begin(), found.relaxed.end());
  return out;
}

void Report(Problems& to, const sdk::cty::Path& path, std::string message) {
  if (path.empty()) {
    to.push_back(std::move(message));
    return;
  }
  // The host prints every attribute step with a dot before it, the first one too.
  std::string at = path.ToString();
  // A path that starts with an index gets no dot: [0] stays [0], while network_interface[0]
  // becomes .network_interface[0].
  to.push_back((at.starts_with('[') ? "" : ".") + at + ": " + message);
}

namespace {

bool HasRefinements(const Value& v) {
  // An unknown is a leaf of the search. Other values are searched through both Elements and
  // Entries, so one refined unknown at any depth is enough.
  if (v.IsUnknown()) return !v.refinements().empty();
  const auto& elems = v.Elements();
  if (std::any_of(elems.begin(), elems.end(), HasRefinements)) return true;
  const auto& entries = v.Entries();
  return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return HasRefinements(e.second); });
}

}  // namespace

Value Unrefined(const Value& v) {
  // A value without refinements is returned as it is, so only a container holding a refined
  // unknown gets as far as the rebuild below.
  if (!HasRefinements(v)) return v;
  if (v.IsUnknown()) return sdk::cty::UnknownVal(v.type());
  std::vector<Value> elems;
  for (const auto& e : v.Elements()) elems.push_back(Unrefined(e));
  sdk::cty::ValueMap entries;
  for (const auto& [k, e] : v.Entries()) entries.emplace(k, Unrefined(e));
  switch (v.type().kind()) {
    case Kind::List:
      return sdk::cty::ListVal(v.type().ElementType(), std::move(elems));
    case Kind::Set:
      return sdk::cty::SetVal(v.type().ElementType(), std::move(elems));
    case Kind::Tuple:
      return sdk::cty::TupleVal(std::move(elems));
    case Kind::Map:
      return sdk::cty::MapVal(v.type().ElementType(), std::move(entries));
    case Kind::Object:
      return sdk::cty::ObjectVal(v.type(), std::move(entries));
    default:
      return v;
  }
}

}  // namespace hostcheck
