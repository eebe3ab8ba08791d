#include "sdk/schema/core_schema.h"

namespace sdk::schema {

namespace {

CoreBlock Convert(const SchemaMap& schema, bool plans_defaults);

// The host's type of an attribute.
cty::Type AttributeType(const Schema& s) {
  switch (s.type) {
    case ValueType::String:
      return cty::Type::String();
    case ValueType::Int:
    case ValueType::Float:
      return cty::Type::Number();
    case ValueType::Bool:
      return cty::Type::Bool();
    case ValueType::Map:
      // A map's element is a primitive schema or nothing; a resource element is not representable and means
      // string.
      if (const Schema* e = s.ElemSchema()) return cty::Type::Map(AttributeType(*e));
      return cty::Type::Map(cty::Type::String());
    case ValueType::List:
    case ValueType::Set: {
      cty::Type elem = cty::Type::String();
      if (const Schema* e = s.ElemSchema()) elem = AttributeType(*e);
      if (const Resource* r = s.ElemResource()) elem = ImpliedType(Convert(r->schema, true));
      return s.type == ValueType::List ? cty::Type::List(elem) : cty::Type::Set(elem);
    }
  }
  return cty::Type::String();
}

CoreNestedBlock ToNestedBlock(const std::string& name, const Schema& s) {
  CoreNestedBlock b;
  b.type_name = name;
  b.block = Convert(s.ElemResource()->schema, true);
  b.nesting = s.type == ValueType::List ? Nesting::List : Nesting::Set;
  // A required block needs at least one item; an optional block's minimum is never enforced by the host.
  b.min_items = s.required ? std::max(s.min_items, 1) : 0;
  b.max_items = s.max_items;
  return b;
}

CoreAttribute ToAttribute(const std::string& name, const Schema& s, bool plans_defaults) {
  CoreAttribute a;
  a.name = name;
  a.type = AttributeType(s);
  a.required = s.required;
  a.optional = s.optional;
  a.computed = s.computed;
  a.sensitive = s.sensitive;
  // A required attribute with a default function may be left out of the configuration.
  if (a.required && s.default_func) {
    a.required = false;
    a.optional = true;
  }
  // The plan carries the default where the configuration has none, which the host accepts only from a
  // computed attribute.
  if (plans_defaults && s.HasDefault()) {
    a.required = false;
    a.optional = true;
    a.computed = true;
  }
  return a;
}

CoreBlock Convert(const SchemaMap& schema, bool plans_defaults) {
  CoreBlock block;
  for (const auto& [name, s] : schema) {
    if (IsBlock(s)) {
      block.block_types.push_back(ToNestedBlock(name, s));
    } else {
      block.attributes.push_back(ToAttribute(name, s, plans_defaults));
    }
  }
  return block;
}

}  // namespace

bool IsBlock(const Schema& s) {
  return (s.type == ValueType::List || s.type == ValueType::Set) && s.ElemResource() != nullptr &&
         (s.optional || s.required);
}

std::string_view NestingName(Nesting n) {
  switch (n) {
    case Nesting::Single:
      return "single";
    case Nesting::Group:
      return "group";
    case Nesting::List:
      return "list";
    case Nesting::Set:
      return "set";
    case Nesting::Map:
      return "map";
  }
  return "invalid";
}

CoreBlock ToCoreBlock(const SchemaMap& schema, BlockKind kind) {
  CoreBlock block = Convert(schema, kind == BlockKind::Resource);
  if (kind == BlockKind::Resource && !schema.contains("id")) {
    CoreAttribute id{"id", cty::Type::String(), false, true, true, false};
    auto at =
        std::lower_bound(block.attributes.begin(), block.attributes.end(), id,
                         [](const CoreAttribute& a, const CoreAttribute& b) { return a.name < b.name; });
    block.attributes.insert(at, std::move(id));
  }
  return block;
}

cty::Type ImpliedType(const CoreBlock& block) {
  cty::AttributeTypes attrs;
  for (const auto& a : block.attributes) attrs.emplace(a.name, a.type);
  for (const auto& b : block.block_types) {
    cty::Type object = ImpliedType(b.block);
    switch (b.nesting) {
      case Nesting::Single:
      case Nesting::Group:
        attrs.emplace(b.type_name, object);
        break;
      case Nesting::List:
        attrs.emplace(b.type_name, cty::Type::List(object));
        break;
      case Nesting::Set:
        attrs.emplace(b.type_name, cty::Type::Set(object));
        break;
      case Nesting::Map:
        attrs.emplace(b.type_name, cty::Type::Map(object));
        break;
    }
  }
  return cty::Type::Object(std::move(attrs));
}

}  // namespace sdk::schema
