// Small builders for the values the flatteners write: a block is an object of its members, a list of blocks
// a tuple of objects (an element may be null, an empty slot), a single block a list of one.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/cty/value.h"

namespace provider::flatten {

namespace cty = sdk::cty;

inline cty::Value Text(std::string s) { return cty::StringVal(std::move(s)); }
inline cty::Value Int(std::int64_t v) { return cty::IntVal(v); }
inline cty::Value Flag(bool b) { return cty::BoolVal(b); }
inline cty::Value Block(cty::ValueMap members) { return cty::ObjectVal(std::move(members)); }
inline cty::Value Blocks(std::vector<cty::Value> blocks) { return cty::TupleVal(std::move(blocks)); }
inline cty::Value One(cty::ValueMap members) { return Blocks({Block(std::move(members))}); }
inline cty::Value None() { return Blocks({}); }
inline cty::Value TextMap(cty::ValueMap entries) {
  return cty::MapVal(cty::Type::String(), std::move(entries));
}

// Optional values for which the platform's zero means "not set": null then, so that what a read writes
// without a configuration to go by (after an import) equals a configuration that leaves them out. Where the
// configuration gives the zero itself, the stored state keeps the configured form.
inline cty::Value OptionalText(std::string s) {
  return s.empty() ? cty::NullVal(cty::Type::String()) : Text(std::move(s));
}
inline cty::Value OptionalInt(std::int64_t v) { return v == 0 ? cty::NullVal(cty::Type::Number()) : Int(v); }
inline cty::Value OptionalFlag(bool b) { return b ? Flag(true) : cty::NullVal(cty::Type::Bool()); }
// A list or map that holds nothing.
inline cty::Value OptionalCollection(cty::Value v) { return v.Length() == 0 ? cty::NullVal(v.type()) : v; }

}  // namespace provider::flatten
