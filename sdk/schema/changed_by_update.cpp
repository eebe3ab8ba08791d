#include "sdk/schema/changed_by_update.h"

#include <string_view>

namespace sdk::schema {

using cty::Value;

namespace {

// `object` with the value at `path` (dotted names below it) unknown.
Value Unknown(const Value& object, std::string_view path) {
  if (object.IsNull() || object.IsUnknown() || object.type().kind() != cty::Kind::Object) return object;
  const size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  cty::ValueMap attrs = object.Entries();
  auto at = attrs.find(name);
  if (at == attrs.end()) return object;
  Value& value = at->second;
  const bool list = value.IsKnown() && !value.IsNull() && value.type().kind() == cty::Kind::List;
  if (dot == std::string_view::npos || (list && value.Length() == 0)) {
    value = cty::UnknownVal(value.type());
  } else if (list) {
    std::vector<Value> elements;
    for (const Value& element : value.Elements()) elements.push_back(Unknown(element, path.substr(dot + 1)));
    value = cty::ListVal(value.type().ElementType(), std::move(elements));
  } else {
    return object;
  }
  return cty::ObjectVal(object.type(), std::move(attrs));
}

}  // namespace

Value PlanChangedByUpdate(const Value& planned, const std::vector<std::string>& paths) {
  Value out = planned;
  for (const std::string& path : paths) out = Unknown(out, path);
  return out;
}

}  // namespace sdk::schema
