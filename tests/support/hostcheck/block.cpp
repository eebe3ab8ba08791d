/*
 * Derives types, empty values and plan text from a schema block. Each job pairs a step for a whole
 * block with one for a nested block type, and the two recurse into each other down the block tree.
 * Types and values have to agree on the nesting mode: a LIST block is a list of objects in
 * ImpliedType and an empty list of that same object type in EmptyValue.
 */
#include "tests/support/hostcheck/block.h"

namespace hostcheck {

using sdk::cty::Type;
using sdk::cty::Value;

Type ImpliedType(const NestedBlock& nested) {
  // Picks the overload for a plain block, which supplies the object type that the nesting mode
  // then wraps.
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

// Every attribute and block type gets an entry, so the object matches its implied type in full.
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
      // GROUP is the one mode that descends, so an unwritten group still shows its attributes,
      // each null.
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

std::string Shown(const Block& block, const Value& value) {
  if (value.IsNull() || value.IsUnknown()) return value.ToDebugString();
  std::string out = "{";
  auto add = [&](const std::string& name, const std::string& text) {
    // A size above 1 means something already follows the opening brace, so a comma is due.
    out += (out.size() > 1 ? ", " : "") + name + " = " + text;
  };
  for (const auto& a : block.attributes) {
    Value v = AttrOf(value, a.name, a.type);
    // A null sensitive attribute is printed as null, but an unknown one is hidden like a known
    // one.
    add(a.name, a.sensitive && !v.IsNull() ? "(sensitive value)" : v.ToDebugString());
  }
  for (const auto& b : block.block_types) {
    Value v = AttrOf(value, b.type_name, ImpliedType(b));
    // A null or unknown collection has no elements to walk, so the recursive call prints it as a
    // whole.
    if (b.nesting == Nesting::Single || b.nesting == Nesting::Group || v.IsNull() || v.IsUnknown()) {
      add(b.type_name, Shown(b.block, v));
      continue;
    }
    std::string items;
    for (const auto& e : v.Elements()) items += (items.empty() ? "" : ", ") + Shown(b.block, e);
    for (const auto& [key, e] : v.Entries())
      items += (items.empty() ? "" : ", ") + key + " = " + Shown(b.block, e);
    add(b.type_name, "[" + items + "]");
  }
  return out + "}";
}

// A missing attribute gives the same null as a null object.
Value AttrOf(const Value& object, std::string_view name, const Type& type) {
  if (object.IsUnknown()) return sdk::cty::UnknownVal(type);
  const Value* v = object.Attr(name);
  return v ? *v : sdk::cty::NullVal(type);
}

}  // namespace hostcheck
