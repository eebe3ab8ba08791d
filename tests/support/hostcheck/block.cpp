#include "tests/support/hostcheck/block.h"

namespace hostcheck {

using sdk::cty::Type;
using sdk::cty::Value;

Type ImpliedType(const NestedBlock& nested) {
  Type object = ImpliedType(nested.block);
  switch (nested.nesting) {
    case Nesting::Single:
    case Nesting::Group:
      return object;
    case Nesting::List:
      return Type::List(object);
    case Nesting::Set:
      return Type::Set(object);
    case Nesting::Map:
      return Type::Map(object);
  }
  return object;
}

Value EmptyValue(const Block& block) {
  sdk::cty::ValueMap attrs;
  for (const auto& a : block.attributes) attrs.emplace(a.name, sdk::cty::NullVal(a.type));
  for (const auto& b : block.block_types) attrs.emplace(b.type_name, EmptyValue(b));
  return sdk::cty::ObjectVal(ImpliedType(block), std::move(attrs));
}

Value EmptyValue(const NestedBlock& nested) {
  Type object = ImpliedType(nested.block);
  switch (nested.nesting) {
    case Nesting::Single:
      return sdk::cty::NullVal(object);
    case Nesting::Group:
      return EmptyValue(nested.block);
    case Nesting::List:
      return sdk::cty::ListVal(object, {});
    case Nesting::Set:
      return sdk::cty::SetVal(object, {});
    case Nesting::Map:
      return sdk::cty::MapVal(object, {});
  }
  return sdk::cty::NullVal(object);
}

Value AttrOf(const Value& object, std::string_view name, const Type& type) {
  if (object.IsUnknown()) return sdk::cty::UnknownVal(type);
  const Value* v = object.Attr(name);
  return v ? *v : sdk::cty::NullVal(type);
}

}  // namespace hostcheck
