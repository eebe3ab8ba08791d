/*
 * Converts a loosely typed value into the type an attribute declares, walking the schema, the
 * target type and the input side by side. Convert deals with an attribute by its schema type and
 * recurses into map entries and list or set elements. ConvertBlock deals with one block and hands
 * its members back to Convert, so the two recurse into each other. The flat key gains a segment at
 * each level, as in rule.0.port, and the first failure ends the whole walk.
 */
#include "sdk/schema/set_value.h"

#include <fmt/format.h>

#include <string>

#include "sdk/schema/core_schema.h"

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

namespace {

// A tuple is called a list in messages, as list attributes accept one: a tuple given for a string
// reads "a string is required, got list".
std::string Name(const Value& v) {
  if (v.type().kind() == Kind::Tuple) return "list";
  return v.type().FriendlyName();
}

Error Mismatch(std::string_view key, const char* want, const Value& got) {
  return Error(fmt::format("{}: {} is required, got {}", key, want, Name(got)));
}

Result<Value> ConvertBlock(const Resource& r, const Type& type, const Value& in, const std::string& key);

Result<Value> Convert(const Schema& s, const Type& type, const Value& in, const std::string& key) {
  if (in.IsUnknown()) return Fail(fmt::format("{}: an unknown value cannot be set", key));
  if (in.IsNull()) {
    if (IsBlock(s))
      return type.kind() == Kind::List ? cty::ListVal(type.ElementType(), {})
                                       : cty::SetVal(type.ElementType(), {});
    // The null is rebuilt with the target type, so a null of another type passes without reaching
    // the kind checks below.
    return cty::NullVal(type);
  }
  Kind got = in.type().kind();
  switch (s.type) {
    case ValueType::String:
      if (got != Kind::String) return Fail(Mismatch(key, "a string", in));
      return in;
    case ValueType::Bool:
      if (got != Kind::Bool) return Fail(Mismatch(key, "a bool", in));
      return in;
    case ValueType::Int:
      if (got != Kind::Number) return Fail(Mismatch(key, "a whole number", in));
      // Tests wholeness only: 1.5 fails, but a whole number outside min_int and max_int passes
      // here.
      if (!in.AsNumber().IsInteger()) {
        return Fail(fmt::format("{}: a whole number is required, got {}", key, in.AsNumber().ToString()));
      }
      return in;
    case ValueType::Float:
      if (got != Kind::Number) return Fail(Mismatch(key, "a number", in));
      return in;
    case ValueType::Map: {
      if (got != Kind::Map && got != Kind::Object) return Fail(Mismatch(key, "a map", in));
      // Without an element schema the entries are converted as strings. Being static, the fallback
      // outlives the pointer taken to it.
      static const Schema kText = Schema::String();
      const Schema* elem = s.ElemSchema() ? s.ElemSchema() : &kText;
      cty::ValueMap entries;
      for (const auto& [k, e] : in.Entries()) {
        auto v = Convert(*elem, type.ElementType(), e, key + "." + k);
        if (!v) return v;
        entries.emplace(k, *std::move(v));
      }
      return cty::MapVal(type.ElementType(), std::move(entries));
    }
    case ValueType::List:
    case ValueType::Set: {
      if (got != Kind::List && got != Kind::Set && got != Kind::Tuple) {
        return Fail(Mismatch(key, "a list", in));
      }
      std::vector<Value> elems;
      const auto& items = in.Elements();
      for (size_t i = 0; i < items.size(); ++i) {
        std::string at = fmt::format("{}.{}", key, i);
        Result<Value> v = s.ElemResource() ? ConvertBlock(*s.ElemResource(), type.ElementType(), items[i], at)
                          : s.ElemSchema() ? Convert(*s.ElemSchema(), type.ElementType(), items[i], at)
                                           : Convert(Schema::String(), type.ElementType(), items[i], at);
        if (!v) return v;
        elems.push_back(*std::move(v));
      }
      if (s.type == ValueType::List) return cty::ListVal(type.ElementType(), std::move(elems));
      return cty::SetVal(type.ElementType(), std::move(elems));
    }
  }
  return in;
}

Result<Value> ConvertBlock(const Resource& r, const Type& type, const Value& in, const std::string& key) {
  if (in.IsUnknown()) return Fail(fmt::format("{}: an unknown value cannot be set", key));
  Kind got = in.type().kind();
  if (!in.IsNull() && got != Kind::Object && got != Kind::Map) {
    return Fail(Mismatch(key, "a block (a map of its members)", in));
  }
  // Has to run separately: the loop below walks the type's attributes, so a misspelt member would
  // be dropped there without an error.
  for (const auto& [name, v] : in.Entries()) {
    if (!r.schema.contains(name)) return Fail(fmt::format("{}: the block has no member \"{}\"", key, name));
  }
  cty::ValueMap attrs;
  for (const auto& [name, t] : type.Attributes()) {
    auto member = r.schema.find(name);
    const Value* given = in.Attr(name);
    if (member == r.schema.end()) {
      attrs.emplace(name, cty::NullVal(t));
      continue;
    }
    // A missing member goes through Convert as a typed null rather than being stored directly, so
    // that a missing list of blocks comes out empty, not null.
    auto v = Convert(member->second, t, given ? *given : cty::NullVal(t), key + "." + name);
    if (!v) return v;
    attrs.emplace(name, *std::move(v));
  }
  return cty::ObjectVal(type, std::move(attrs));
}

}  // namespace

Result<Value> ConvertForSet(const Schema& s, const Type& type, const Value& in, std::string_view key) {
  return Convert(s, type, in, std::string(key));
}

}  // namespace sdk::schema
