#include "sdk/schema/resource_data.h"

#include "sdk/schema/flat_path.h"

namespace sdk::schema {

cty::Value ZeroValue(const cty::Type& type) {
  switch (type.kind()) {
    case cty::Kind::String:
      return cty::StringVal("");
    case cty::Kind::Number:
      return cty::IntVal(0);
    case cty::Kind::Bool:
      return cty::BoolVal(false);
    case cty::Kind::List:
      return cty::ListVal(type.ElementType(), {});
    case cty::Kind::Set:
      return cty::SetVal(type.ElementType(), {});
    case cty::Kind::Map:
      return cty::MapVal(type.ElementType(), {});
    default:
      return cty::NullVal(type);
  }
}

cty::Value ResourceData::Get(std::string_view key) const {
  auto at = LookupFlat(*schema_, values_, key);
  if (!at) return cty::Value();
  if (at->value.IsNull() || at->value.IsUnknown()) return ZeroValue(at->value.type());
  return at->value;
}

std::pair<cty::Value, bool> ResourceData::GetOk(std::string_view key) const {
  cty::Value v = Get(key);
  bool set = !v.IsNull() && !(v == ZeroValue(v.type()));
  return {std::move(v), set};
}

}  // namespace sdk::schema
