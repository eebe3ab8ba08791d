#include "sdk/schema/resource_data.h"

#include <charconv>

#include <fmt/format.h>

#include "sdk/schema/flat_path.h"
#include "sdk/schema/read_form.h"
#include "sdk/schema/set_value.h"

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

namespace {

struct KeyShape {
  Type type;                   // the type of the value at the key
  bool block_element = false;  // the key ends at one block of a list or set of blocks
};

bool IsIndex(std::string_view part) {
  int64_t i = 0;
  auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
  return ec == std::errc() && p == part.data() + part.size() && i >= 0;
}

// What a flat key names, found from the schema and the object type alone, so that it is known even where the
// value has no such element. Nothing when the key names no attribute of the schema.
std::optional<KeyShape> ShapeOf(const SchemaMap& schema, const Type& object, std::string_view key) {
  const SchemaMap* block = &schema;
  Type type = object;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    std::string_view name = key.substr(start, dot == std::string_view::npos ? dot : dot - start);
    auto it = block->find(name);
    const Type* t = type.Attribute(name);
    if (it == block->end() || !t) return std::nullopt;
    if (dot == std::string_view::npos) return KeyShape{*t};
    std::string_view rest = key.substr(dot + 1);
    const Schema& s = it->second;
    if (s.type == ValueType::Map) {
      if (rest == "%") return KeyShape{Type::Number()};
      return KeyShape{t->ElementType()};
    }
    if (s.type != ValueType::List && s.type != ValueType::Set) return std::nullopt;
    if (rest == "#") return KeyShape{Type::Number()};
    size_t next = rest.find('.');
    if (!IsIndex(rest.substr(0, next))) return std::nullopt;
    const Resource* r = s.ElemResource();
    if (next == std::string_view::npos) return KeyShape{t->ElementType(), r != nullptr};
    if (!r) return std::nullopt;
    block = &r->schema;
    type = t->ElementType();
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
  const Value& object = level == Level::Prior ? state_ : current_;
  auto shape = ShapeOf(*schema_, object.type(), key);
  if (!shape) return Value();
  if (auto at = LookupFlat(*schema_, object, key)) return ReadForm(at->value, shape->type);
  if (shape->block_element) {
    // The block is gone from this level: one that the prior state held is being removed and reads as zero
    // members; one that never existed reads as a record of nothing.
    bool removed = level == Level::Current && LookupFlat(*schema_, state_, key).has_value();
    return removed ? ZeroOf(shape->type) : cty::ObjectVal({});
  }
  return ZeroOf(shape->type);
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
