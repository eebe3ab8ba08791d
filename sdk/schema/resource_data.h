// Resource data: what a step reads (and, as the framework grows, writes) by flat key. For now it holds one
// value of the block: the provider settings handed to the configure hook.
#pragma once

#include <string_view>
#include <utility>

#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

class ResourceData {
 public:
  // `schema` must outlive the resource data.
  ResourceData(const SchemaMap& schema, cty::Value values) : schema_(&schema), values_(std::move(values)) {}

  // The value at a flat key. Null and unknown primitives and collections read as their zero value ("", 0,
  // false, an empty collection), so an unset setting reads as empty text. A key the schema lacks reads as
  // null.
  cty::Value Get(std::string_view key) const;
  // The value and whether it is set to something other than the zero value.
  std::pair<cty::Value, bool> GetOk(std::string_view key) const;

  // The whole object.
  const cty::Value& Raw() const { return values_; }
  const SchemaMap& Schema() const { return *schema_; }

 private:
  const SchemaMap* schema_;
  cty::Value values_;
};

// The zero value of a type: "" for strings, 0, false, an empty collection; null for other types.
cty::Value ZeroValue(const cty::Type& type);

}  // namespace sdk::schema
