// The resource schema as the host holds it after reading the provider's schema answer: blocks of typed
// attributes and nested block types. The host's planning and its checks of the provider's answers are driven
// by it alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/cty/type.h"
#include "sdk/cty/value.h"

namespace hostcheck {

struct Attribute {
  std::string name;
  sdk::cty::Type type;
  bool required = false;
  bool optional = false;
  bool computed = false;
  bool sensitive = false;
  bool write_only = false;
};

enum class Nesting { Single, Group, List, Set, Map };

struct NestedBlock;

struct Block {
  std::vector<Attribute> attributes;
  std::vector<NestedBlock> block_types;
};

struct NestedBlock {
  std::string type_name;
  Block block;
  Nesting nesting = Nesting::List;
  int64_t min_items = 0;
  int64_t max_items = 0;
};

// The object type of the block's values: one attribute per attribute and per nested block type.
sdk::cty::Type ImpliedType(const Block& block);
// The type of a nested block type's attribute in its parent object.
sdk::cty::Type ImpliedType(const NestedBlock& nested);

// The value of a block written with nothing in it: attributes null, LIST/SET/MAP blocks empty, SINGLE null,
// GROUP its own empty value.
sdk::cty::Value EmptyValue(const Block& block);
// The value of a nested block type when no such block is written.
sdk::cty::Value EmptyValue(const NestedBlock& nested);

// The attribute `name` of an object: null of `type` when the object is null, unknown when it is unknown.
sdk::cty::Value AttrOf(const sdk::cty::Value& object, std::string_view name, const sdk::cty::Type& type);

}  // namespace hostcheck
