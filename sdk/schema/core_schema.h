// The schema as the host sees it: blocks of attributes and nested block types, independent of the SDK-shaped
// model. The protocol messages are written from this form, and its implied type drives every value encoding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/cty/type.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

struct CoreAttribute {
  std::string name;
  cty::Type type;
  bool required = false;
  bool optional = false;
  bool computed = false;
  bool sensitive = false;
};

enum class Nesting { Single, Group, List, Set, Map };

struct CoreNestedBlock;

struct CoreBlock {
  std::vector<CoreAttribute> attributes;     // sorted by name
  std::vector<CoreNestedBlock> block_types;  // sorted by name
};

struct CoreNestedBlock {
  std::string type_name;
  CoreBlock block;
  Nesting nesting = Nesting::List;
  int64_t min_items = 0;
  int64_t max_items = 0;
};

// What kind of block a schema map describes: resources get the `id` attribute and plan their defaults, so a
// defaulted attribute is published optional + computed (the host accepts a planned default only then); the
// provider block keeps its flags as declared.
enum class BlockKind { Provider, Resource };

// A list or set of resources is a nested block unless it is computed only (the user cannot write it).
bool IsBlock(const Schema& s);

// "single", "group", "list", "set" or "map".
std::string_view NestingName(Nesting n);

// Converts the model the way the host expects (see the mapping rules in the comments of the implementation).
CoreBlock ToCoreBlock(const SchemaMap& schema, BlockKind kind);

// The object type of a block's values.
cty::Type ImpliedType(const CoreBlock& block);

}  // namespace sdk::schema
