/*
 * Puts a value about to be stored back into the letter case that the resource data holds.
 * keepCurrentSpelling looks up the attribute's schema, then Keep and KeepInBlock walk the schema,
 * the current value and the written value side by side, calling each other for nested blocks.
 * Where the three do not line up, the written value passes through untouched, and a collection is
 * rebuilt only when something inside it was replaced.
 */
#include "provider/common/letter_case.h"

#include <algorithm>
#include <vector>

#include "sdk/base/ascii.h"

namespace provider {

namespace cty = sdk::cty;
using sdk::schema::ResourceData;
using sdk::schema::Schema;
using sdk::schema::SchemaMap;

Schema EnumerationText() { return Schema::String().FoldCase(); }

namespace {

bool Known(const cty::Value& v) { return !v.IsNull() && v.IsKnown(); }
bool Known(const cty::Value& v, cty::Kind kind) { return Known(v) && v.type().kind() == kind; }

// Whether anything under `s` ignores letter case: most attributes need no walk at all.
bool Marked(const Schema& s) {
  if (s.fold_case) return true;
  if (const Schema* e = s.ElemSchema()) return Marked(*e);
  if (const sdk::schema::Resource* r = s.ElemResource()) {
    return std::any_of(r->schema.begin(), r->schema.end(), [](const auto& m) { return Marked(m.second); });
  }
  return false;
}

cty::Value Keep(const Schema& s, const cty::Value& current, const cty::Value& written);

// Goes through the written members and replaces them in a copy. A member that the schema or the
// current object lacks stays as written.
cty::Value KeepInBlock(const SchemaMap& schema, const cty::Value& current, const cty::Value& written) {
  if (!Known(current, cty::Kind::Object) || !Known(written, cty::Kind::Object)) return written;
  cty::ValueMap members = written.Entries();
  bool changed = false;
  for (auto& [name, value] : members) {
    auto s = schema.find(name);
    const cty::Value* now = current.Attr(name);
    if (s == schema.end() || now == nullptr) continue;
    cty::Value kept = Keep(s->second, *now, value);
    if (kept == value) continue;
    value = std::move(kept);
    changed = true;
  }
  return changed ? cty::ObjectVal(written.type(), std::move(members)) : written;
}

cty::Value Keep(const Schema& s, const cty::Value& current, const cty::Value& written) {
  if (!Marked(s)) return written;
  if (s.type == sdk::schema::ValueType::String) {
    if (!Known(current, cty::Kind::String) || !Known(written, cty::Kind::String)) return written;
    // With "retain" held now, a written "RETAIN" is stored as "retain", while a written "Delete"
    // differs in more than case and wins.
    return sdk::EqualFold(current.AsString(), written.AsString()) ? current : written;
  }
  // Elements are paired by index, so of the collection types only lists go further; another type
  // passes as written.
  if (s.type != sdk::schema::ValueType::List || !Known(current) || !Known(written)) return written;
  const cty::Kind kind = written.type().kind();
  if (kind != cty::Kind::List && kind != cty::Kind::Tuple) return written;
  const sdk::schema::Resource* block = s.ElemResource();
  const Schema* element = s.ElemSchema();
  if (block == nullptr && element == nullptr) return written;
  std::vector<cty::Value> elements = written.Elements();
  const auto& now = current.Elements();
  bool changed = false;
  // Stops at the shorter list: elements beyond the current ones have no spelling to keep.
  for (size_t i = 0; i < elements.size() && i < now.size(); ++i) {
    cty::Value kept = block != nullptr ? KeepInBlock(block->schema, now[i], elements[i])
                                       : Keep(*element, now[i], elements[i]);
    if (kept == elements[i]) continue;
    elements[i] = std::move(kept);
    changed = true;
  }
  if (!changed) return written;
  // The result keeps the kind it came in, tuple or list, so replacing a text does not change the
  // shape of the written value.
  return kind == cty::Kind::Tuple ? cty::TupleVal(std::move(elements))
                                  : cty::ListVal(written.type().ElementType(), std::move(elements));
}

}  // namespace

cty::Value keepCurrentSpelling(const ResourceData& data, std::string_view key, const cty::Value& written) {
  auto schema = data.Schema().find(key);
  if (schema == data.Schema().end() || !Marked(schema->second)) return written;
  return Keep(schema->second, data.Get(key), written);
}

}  // namespace provider
