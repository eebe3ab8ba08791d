/*
 * Resolves a dotted key by walking the schema and the value together. LookupFlat splits the key,
 * then each round takes a name and, for a list or set, an index, moving `block` to the nested
 * schema while `at` holds the value and path reached so far. The schema decides how a part is
 * read, so a wrong name fails even below an unknown value.
 */
#include "sdk/schema/flat_path.h"

#include <charconv>
#include <vector>

namespace sdk::schema {

namespace {

// The parts are views into `key`, which the map case below relies on. Empty parts are kept, so
// even an empty key gives one part.
std::vector<std::string_view> Split(std::string_view key) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t dot; (dot = key.find('.', start)) != std::string_view::npos; start = dot + 1) {
    parts.push_back(key.substr(start, dot - start));
  }
  parts.push_back(key.substr(start));
  return parts;
}

cty::Value Count(const cty::Value& v) {
  if (v.IsUnknown()) return cty::UnknownVal(cty::Type::Number());
  return cty::IntVal(static_cast<int64_t>(v.Length()));
}

}  // namespace

std::optional<FlatTarget> LookupFlat(const SchemaMap& schema, const cty::Value& object,
                                     std::string_view key) {
  std::vector<std::string_view> parts = Split(key);
  const SchemaMap* block = &schema;
  FlatTarget at{object, {}};
  bool in_set = false;  // no path step can address a set element or anything inside it
  for (size_t i = 0; i < parts.size();) {
    auto it = block->find(parts[i]);
    if (it == block->end()) return std::nullopt;
    const Schema& s = it->second;
    if (!in_set) at.path = at.path.Attribute(it->first);
    // Nothing can be read below an unknown value, so an untyped unknown stands in while the schema
    // checks the remaining parts.
    if (at.value.IsUnknown()) {
      at.value = cty::UnknownVal(cty::Type::Dynamic());
    } else {
      const cty::Value* v = at.value.Attr(it->first);
      at.value = v ? *v : cty::Value();
    }
    if (++i == parts.size()) return at;

    if (s.type == ValueType::Map) {
      // The rest of the key is the map key, dots included.
      std::string_view rest = key.substr(static_cast<size_t>(parts[i].data() - key.data()));
      // For "labels.a.b" the part after the name starts at offset 7, so `rest` is "a.b".
      if (rest == "%") return FlatTarget{Count(at.value), at.path};
      if (!in_set) at.path = at.path.Key(std::string(rest));
      if (at.value.IsUnknown()) return at;
      const cty::Value* v = at.value.Attr(rest);
      return v ? std::optional(FlatTarget{*v, at.path}) : std::nullopt;
    }
    if (s.type != ValueType::List && s.type != ValueType::Set) return std::nullopt;
    if (parts[i] == "#") {
      return i + 1 == parts.size() ? std::optional(FlatTarget{Count(at.value), at.path}) : std::nullopt;
    }
    int64_t index = -1;
    auto [p, ec] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), index);
    // The whole part must be a non-negative number: "1x", "-1" and an empty part name nothing.
    if (ec != std::errc() || p != parts[i].data() + parts[i].size() || index < 0) return std::nullopt;
    // The flag stays on for the rest of the walk, so the path ends at the outermost set.
    if (s.type == ValueType::Set) in_set = true;
    if (!in_set) at.path = at.path.Index(index);
    // The bound is checked only for a known collection; an unknown one accepts any index, as its
    // length is not settled.
    if (!at.value.IsUnknown()) {
      const auto& elems = at.value.Elements();
      if (static_cast<size_t>(index) >= elems.size()) return std::nullopt;
      at.value = elems[static_cast<size_t>(index)];
    }
    if (++i == parts.size()) return at;
    const Resource* r = s.ElemResource();
    if (r == nullptr) return std::nullopt;
    block = &r->schema;
  }
  return at;
}

}  // namespace sdk::schema
