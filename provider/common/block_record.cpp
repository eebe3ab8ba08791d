/*
 * Reads members out of a block record and turns what is absent, null, unknown or of another kind
 * into an empty value, so callers can chain reads without checks of their own. Text, Flag, Map and
 * the keyed Int32 go through Held; Member and List test for themselves because they accept more
 * than one kind. The last functions work on the resource data instead, where Count reads the flat
 * "<path>.#" key and NeverConfigured and BlockPaths build on it.
 */
#include "provider/common/block_record.h"

#include <fmt/format.h>

namespace provider::record {

namespace cty = sdk::cty;

// Hands on the pointer that Attr gave, not a copy, so keep the record alive while using it.
const cty::Value* Held(const cty::Value& block, std::string_view key, cty::Kind kind) {
  if (block.IsNull() || block.IsUnknown()) return nullptr;
  const cty::Value* v = block.Attr(key);
  if (v == nullptr || v->IsNull() || v->IsUnknown() || v->type().kind() != kind) return nullptr;
  return v;
}

cty::Value Member(const cty::Value& block, std::string_view key) {
  const cty::Value* v = block.IsNull() || block.IsUnknown() ? nullptr : block.Attr(key);
  return v != nullptr && v->IsKnown() ? *v : cty::Value();
}

std::string Text(const cty::Value& block, std::string_view key) {
  const cty::Value* v = Held(block, key, cty::Kind::String);
  return v != nullptr ? v->AsString() : std::string();
}

std::int32_t Int32(const cty::Value& block, std::string_view key) {
  const cty::Value* v = Held(block, key, cty::Kind::Number);
  return v != nullptr ? Int32(*v) : 0;
}

std::int32_t Int32(const cty::Value& number) {
  if (number.IsNull() || number.IsUnknown() || number.type().kind() != cty::Kind::Number) return 0;
  // The schema bounds every whole number that reaches a converter to the 32-bit range, at validation and
  // again before each step runs, so this narrowing never changes a value.
  auto n = number.AsNumber().ToInt64();
  return n ? static_cast<std::int32_t>(*n) : 0;
}

// A missing member and a held false read alike; use Held where the difference matters.
bool Flag(const cty::Value& block, std::string_view key) {
  const cty::Value* v = Held(block, key, cty::Kind::Bool);
  return v != nullptr && v->AsBool();
}

const std::vector<cty::Value>& List(const cty::Value& block, std::string_view key) {
  // Static because the function returns a reference: the empty answer has to outlive the call.
  static const std::vector<cty::Value> kNone;
  const cty::Value* v = block.IsNull() || block.IsUnknown() ? nullptr : block.Attr(key);
  if (v == nullptr || v->IsNull() || v->IsUnknown()) return kNone;
  auto kind = v->type().kind();
  return kind == cty::Kind::List || kind == cty::Kind::Set ? v->Elements() : kNone;
}

const cty::Value* First(const cty::Value& block, std::string_view key) {
  const auto& blocks = List(block, key);
  return blocks.empty() ? nullptr : &blocks.front();
}

cty::Value Map(const cty::Value& block, std::string_view key) {
  if (const cty::Value* v = Held(block, key, cty::Kind::Map)) return *v;
  return cty::MapVal(cty::Type::String(), {});
}

int64_t Count(const sdk::schema::ResourceData& data, std::string_view path) {
  return data.Get(fmt::format("{}.#", path)).AsNumber().ToInt64().value_or(0);
}

// The change test matters for a list that went from one block to none: its count is 0, yet the
// removal still has to be sent.
bool NeverConfigured(std::string_view path, const sdk::schema::ResourceData& data) {
  return !data.HasChange(path) && Count(data, path) == 0;
}

std::vector<std::string> BlockPaths(const sdk::schema::ResourceData& data, std::string_view path) {
  std::vector<std::string> paths;
  const int64_t count = Count(data, path);
  for (int64_t i = 0; i < count; ++i) paths.push_back(fmt::format("{}.{}", path, i));
  return paths;
}

std::string At(std::string_view path, std::string_view key) { return fmt::format("{}.{}", path, key); }

}  // namespace provider::record
