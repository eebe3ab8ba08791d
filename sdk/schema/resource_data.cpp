#include "sdk/schema/resource_data.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "sdk/schema/read_form.h"
#include "sdk/schema/set_value.h"

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

namespace {

bool ParseIndex(std::string_view part, size_t& index) {
  auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
  return ec == std::errc() && p == part.data() + part.size();
}

// What a flat key names in one level's object.
struct Located {
  Type type;  // the type of the value at the key, known even where the value has no such part
  std::optional<Value> value;  // nothing when an element on the way does not exist
  bool block_element = false;  // the key ends at one block of a list or set of blocks
};

// The part of `v` (a value of `t`) named by one step; nothing when it does not exist. Unknown and null values
// pass on as unknown and null parts.
std::optional<Value> Part(const std::optional<Value>& v, const Type& part_type, auto&& pick) {
  if (!v) return std::nullopt;
  if (v->IsUnknown()) return cty::UnknownVal(part_type);
  return pick(*v);
}

Value Count(const Value& v) {
  if (v.IsUnknown()) return cty::UnknownVal(Type::Number());
  return cty::IntVal(static_cast<int64_t>(v.Length()));
}

// Walks a flat key through the schema, the object type and the value together. Set members are indexed in the
// order reads list them. Nothing when the key names no attribute of the schema.
std::optional<Located> Locate(const SchemaMap& schema, const Value& object, std::string_view key) {
  const SchemaMap* block = &schema;
  Type type = object.type();
  std::optional<Value> value = object;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    std::string_view name = key.substr(start, dot == std::string_view::npos ? dot : dot - start);
    auto it = block->find(name);
    const Type* t = type.Attribute(name);
    if (it == block->end() || !t) return std::nullopt;
    value = Part(value, *t, [&](const Value& o) -> std::optional<Value> {
      const Value* a = o.IsNull() ? nullptr : o.Attr(name);
      return a ? *a : cty::NullVal(*t);
    });
    if (dot == std::string_view::npos) return Located{*t, value};
    std::string_view rest = key.substr(dot + 1);
    const Schema& s = it->second;
    if (s.type == ValueType::Map) {
      if (rest == "%") return Located{Type::Number(), value ? std::optional(Count(*value)) : std::nullopt};
      const Type& elem = t->ElementType();
      return Located{elem, Part(value, elem, [&](const Value& m) -> std::optional<Value> {
                       const Value* e = m.IsNull() ? nullptr : m.Attr(rest);
                       return e ? std::optional(*e) : std::nullopt;
                     })};
    }
    if (s.type != ValueType::List && s.type != ValueType::Set) return std::nullopt;
    if (rest == "#") return Located{Type::Number(), value ? std::optional(Count(*value)) : std::nullopt};
    size_t next = rest.find('.');
    size_t index = 0;
    if (!ParseIndex(rest.substr(0, next), index)) return std::nullopt;
    const Type& elem = t->ElementType();
    value = Part(value, elem, [&](const Value& l) -> std::optional<Value> {
      Value listed = s.type == ValueType::Set ? ReadForm(l, *t) : l;
      if (index >= listed.Elements().size()) return std::nullopt;
      return listed.Elements()[index];
    });
    const Resource* r = s.ElemResource();
    if (next == std::string_view::npos) return Located{elem, value, r != nullptr};
    if (!r) return std::nullopt;
    block = &r->schema;
    type = elem;
    start = dot + 1 + next + 1;
  }
}

// `base` (null: every attribute null) with the given top-level attributes replaced.
Value Overlay(const Value& base, const cty::ValueMap& top) {
  cty::ValueMap attrs;
  if (!base.IsNull()) {
    attrs = base.Entries();
  } else {
    for (const auto& [name, t] : base.type().Attributes()) attrs.emplace(name, cty::NullVal(t));
  }
  for (const auto& [name, v] : top) attrs[name] = v;
  return cty::ObjectVal(base.type(), std::move(attrs));
}

}  // namespace

ResourceData::ResourceData(const SchemaMap& schema, Value state, Value planned)
    : schema_(&schema), state_(std::move(state)), current_(planned.IsNull() ? state_ : std::move(planned)) {}

std::string ResourceData::Id() const {
  if (id_) return *id_;
  const Value* id = current_.IsNull() ? nullptr : current_.Attr("id");
  return id && id->IsKnown() && !id->IsNull() ? id->AsString() : std::string();
}

void ResourceData::SetId(std::string id) { id_ = std::move(id); }

Value ResourceData::Read(Level level, std::string_view key) const {
  auto at = Locate(*schema_, level == Level::Prior ? state_ : current_, key);
  if (!at) return Value();
  if (at->value) return ReadForm(*at->value, at->type);
  if (at->block_element) {
    // The block is gone from this level: one that the prior state held is being removed and reads as zero
    // members; one that never existed reads as a record of nothing.
    bool removed = false;
    if (level == Level::Current) {
      auto prior = Locate(*schema_, state_, key);
      removed = prior && prior->value.has_value();
    }
    return removed ? ZeroOf(at->type) : cty::ObjectVal({});
  }
  return ZeroOf(at->type);
}

Value ResourceData::Get(std::string_view key) const { return Read(Level::Current, key); }

std::pair<Value, bool> ResourceData::GetOk(std::string_view key) const {
  Value v = Get(key);
  bool set = !v.IsNull() && !IsZero(v);
  return {std::move(v), set};
}

bool ResourceData::HasChange(std::string_view key) const {
  auto [old_value, new_value] = GetChange(key);
  return !(old_value == new_value);
}

std::pair<Value, Value> ResourceData::GetChange(std::string_view key) const {
  return {Read(Level::Prior, key), Read(Level::Current, key)};
}

Status ResourceData::Set(std::string_view key, const Value& value) {
  auto it = schema_->find(key);
  const Type* type = current_.type().Attribute(key);
  if (it == schema_->end() || !type) return Fail(fmt::format("{}: no such top-level attribute", key));
  auto converted = ConvertForSet(it->second, *type, value, key);
  if (!converted) return std::unexpected(converted.error());
  writes_[key] = *std::move(converted);
  current_ = Overlay(current_, writes_);
  return {};
}

Value ResourceData::WithWrites(const Value& base) const {
  std::string id = Id();
  if (id.empty()) return cty::NullVal(base.type());
  cty::ValueMap top = writes_;
  if (base.type().Attribute("id")) top["id"] = cty::StringVal(std::move(id));
  return Overlay(base, top);
}

Value ResourceData::State() const { return WithWrites(current_); }

Value ResourceData::PriorWithWrites() const { return WithWrites(state_); }

}  // namespace sdk::schema
