#include "sdk/schema/stored_form.h"

#include "sdk/schema/read_form.h"

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

namespace {

// Null or the zero value of the type, and known.
bool NullOrZero(const Value& v) { return !v.IsUnknown() && (v.IsNull() || v == ZeroOf(v.type())); }

// `ref` is the reference's counterpart of `result`, or null where it has none.
Value Stored(const Value& result, const Value* ref) {
  if (result.IsUnknown()) return cty::NullVal(result.type());
  if (ref && (ref->IsUnknown() || !(ref->type() == result.type()))) ref = nullptr;
  if (ref && result.type().kind() != Kind::Object && NullOrZero(result) && NullOrZero(*ref)) return *ref;
  if (result.IsNull() || (result.IsWhollyKnown() && !ref)) return result;
  if (ref && ref->IsNull()) ref = nullptr;
  const auto& type = result.type();
  switch (type.kind()) {
    case Kind::Object:
    case Kind::Map: {
      cty::ValueMap entries;
      for (const auto& [k, v] : result.Entries()) entries.emplace(k, Stored(v, ref ? ref->Attr(k) : nullptr));
      return type.kind() == Kind::Map ? cty::MapVal(type.ElementType(), std::move(entries))
                                      : cty::ObjectVal(type, std::move(entries));
    }
    case Kind::List:
    case Kind::Set:
    case Kind::Tuple: {
      // Only list elements correlate with the reference, and only while the lengths agree.
      const auto& elems = result.Elements();
      bool paired = ref && type.kind() == Kind::List && ref->Elements().size() == elems.size();
      std::vector<Value> out;
      for (size_t i = 0; i < elems.size(); ++i)
        out.push_back(Stored(elems[i], paired ? &ref->Elements()[i] : nullptr));
      if (type.kind() == Kind::List) return cty::ListVal(type.ElementType(), std::move(out));
      if (type.kind() == Kind::Set) return cty::SetVal(type.ElementType(), std::move(out));
      return cty::TupleVal(std::move(out));
    }
    default:
      return result;
  }
}

}  // namespace

Value StoredForm(const Value& result, const Value& reference) { return Stored(result, &reference); }

Value WithEmptyBlocks(const CoreBlock& block, const Value& object) {
  if (object.IsNull() || object.IsUnknown() || block.block_types.empty()) return object;
  cty::ValueMap attrs = object.Entries();
  for (const auto& nb : block.block_types) {
    auto it = attrs.find(nb.type_name);
    if (it == attrs.end()) continue;
    Value& v = it->second;
    const Type& t = v.type();
    if (v.IsUnknown()) continue;
    if (v.IsNull()) {
      if (t.kind() == Kind::List) v = cty::ListVal(t.ElementType(), {});
      if (t.kind() == Kind::Set) v = cty::SetVal(t.ElementType(), {});
      if (t.kind() == Kind::Map) v = cty::MapVal(t.ElementType(), {});
      continue;
    }
    if (t.kind() == Kind::Object) {
      v = WithEmptyBlocks(nb.block, v);
      continue;
    }
    std::vector<Value> elems;
    for (const auto& e : v.Elements()) elems.push_back(WithEmptyBlocks(nb.block, e));
    cty::ValueMap entries;
    for (const auto& [k, e] : v.Entries()) entries.emplace(k, WithEmptyBlocks(nb.block, e));
    if (t.kind() == Kind::List) v = cty::ListVal(t.ElementType(), std::move(elems));
    if (t.kind() == Kind::Set) v = cty::SetVal(t.ElementType(), std::move(elems));
    if (t.kind() == Kind::Map) v = cty::MapVal(t.ElementType(), std::move(entries));
  }
  return cty::ObjectVal(object.type(), std::move(attrs));
}

}  // namespace sdk::schema
