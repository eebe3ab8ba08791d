/*
 * Rewrites a result against a reference so that null and zero forms follow the reference, and
 * separately fills in empty block collections. StoredForm enters at StoredObject, which sends
 * plain attributes to Stored and nested block types to StoredBlocks; the latter returns to
 * StoredObject for each block. A reference pointer travels down beside the result, and a null
 * pointer means there is nothing to compare with. WithEmptyBlocks is a walk of its own that needs
 * no reference.
 */
#include "sdk/schema/stored_form.h"

#include "sdk/schema/read_form.h"

namespace sdk::schema {

using cty::Kind;
using cty::Type;
using cty::Value;

namespace {

// An attribute's value: `ref` is the reference's counterpart of `result`, or null where it has none.
Value Stored(const Value& result, const Value* ref) {
  // Decided before the reference is consulted, so an unknown becomes null even where the reference
  // holds a zero value.
  if (result.IsUnknown()) return cty::NullVal(result.type());
  // A counterpart of another type is dropped, because returning it in place of the result would
  // change the attribute's type.
  if (ref && (ref->IsUnknown() || !(ref->type() == result.type()))) ref = nullptr;
  // Works in both directions: a result of "" against a null reference gives null, and a null
  // result against "" gives "". Objects are left out, since their members are compared one by one
  // below.
  if (ref && result.type().kind() != Kind::Object && IsNullOrZero(result) && IsNullOrZero(*ref)) return *ref;
  // A wholly known value with no reference needs no change. One with unknowns inside goes on even
  // without a reference, so that they are replaced with null further down.
  if (result.IsNull() || (result.IsWhollyKnown() && !ref)) return result;
  // A null reference counted only for the zero test above; it has no entries or elements to pair
  // with below.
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
      // Example: the result ["", "a"] against [null, "a"] becomes [null, "a"], but against [null]
      // the lengths differ and the "" stays.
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

Value StoredObject(const CoreBlock& block, const Value& result, const Value* ref);

// A nested block type's value, its elements paired with the reference's as list elements are in Stored.
Value StoredBlocks(const CoreNestedBlock& nb, const Value& result, const Value* ref) {
  if (result.IsUnknown()) return cty::NullVal(result.type());
  // Unlike in Stored, a null collection of blocks stays null even when the reference holds an
  // empty one; WithEmptyBlocks is what makes it empty.
  if (result.IsNull()) return result;
  if (ref && (ref->IsNull() || ref->IsUnknown())) ref = nullptr;
  const Type& t = result.type();
  switch (nb.nesting) {
    case Nesting::Single:
    case Nesting::Group:
      return StoredObject(nb.block, result, ref);
    case Nesting::Map: {
      cty::ValueMap entries;
      for (const auto& [k, e] : result.Entries())
        entries.emplace(k, StoredObject(nb.block, e, ref ? ref->Attr(k) : nullptr));
      return cty::MapVal(t.ElementType(), std::move(entries));
    }
    case Nesting::List:
    case Nesting::Set: {
      const auto& elems = result.Elements();
      bool paired = ref && nb.nesting == Nesting::List && ref->Elements().size() == elems.size();
      std::vector<Value> out;
      for (size_t i = 0; i < elems.size(); ++i)
        out.push_back(StoredObject(nb.block, elems[i], paired ? &ref->Elements()[i] : nullptr));
      return nb.nesting == Nesting::List ? cty::ListVal(t.ElementType(), std::move(out))
                                         : cty::SetVal(t.ElementType(), std::move(out));
    }
  }
  return result;
}

Value StoredObject(const CoreBlock& block, const Value& result, const Value* ref) {
  if (result.IsUnknown()) return cty::NullVal(result.type());
  if (result.IsNull()) return result;
  if (ref && (ref->IsNull() || ref->IsUnknown() || !(ref->type() == result.type()))) ref = nullptr;
  // Starts from a copy of all entries, so an attribute the block does not describe is carried over
  // unchanged.
  cty::ValueMap attrs = result.Entries();
  auto counterpart = [&](const std::string& name) { return ref ? ref->Attr(name) : nullptr; };
  for (const auto& a : block.attributes) {
    auto it = attrs.find(a.name);
    // Only an optional attribute can be unset, so only there may a zero read stand for the reference's null.
    if (it != attrs.end()) it->second = Stored(it->second, a.optional ? counterpart(a.name) : nullptr);
  }
  // Nested blocks get their counterpart without the optional test, which is applied to the
  // attributes inside each block instead.
  for (const auto& nb : block.block_types) {
    auto it = attrs.find(nb.type_name);
    if (it != attrs.end()) it->second = StoredBlocks(nb, it->second, counterpart(nb.type_name));
  }
  return cty::ObjectVal(result.type(), std::move(attrs));
}

}  // namespace

Value StoredForm(const CoreBlock& block, const Value& result, const Value& reference) {
  return StoredObject(block, result, &reference);
}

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
      // A null single block has an object type, matches none of these three kinds and stays null.
      if (t.kind() == Kind::List) v = cty::ListVal(t.ElementType(), {});
      if (t.kind() == Kind::Set) v = cty::SetVal(t.ElementType(), {});
      if (t.kind() == Kind::Map) v = cty::MapVal(t.ElementType(), {});
      continue;
    }
    if (t.kind() == Kind::Object) {
      v = WithEmptyBlocks(nb.block, v);
      continue;
    }
    // Elements feeds lists and sets, Entries feeds maps; the kind tests below pick which of the
    // two containers is used.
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
