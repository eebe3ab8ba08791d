/*
 * Stores a value as a shared, constant node that pairs a type with a variant of possible contents,
 * and builds, reads, compares and prints such nodes. The builder functions put nodes together in
 * Value::Make, while accessors probe the variant and fall back on static empty objects when it
 * holds something else. Sets rely on equality and Hash agreeing: SetVal finds candidate duplicates
 * by hash and lets operator== decide. ValueMap keeps its vector sorted through LowerBound, which
 * lookups and inserts share.
 */
#include "sdk/cty/value.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>
#include <utility>
#include <variant>

#include "sdk/cty/quote.h"

namespace sdk::cty {

namespace {

// An unknown's refinements live out of line: most unknowns have none, and values stay small.
struct Unknown {
  // Never null: UnknownVal is the one place that makes an Unknown, and it supplies a shared empty
  // object when there are no refinements. The comparison below and Value::refinements()
  // dereference it unchecked.
  std::shared_ptr<const Refinements> refinements;
  friend bool operator==(const Unknown& a, const Unknown& b) { return *a.refinements == *b.refinements; }
};

}  // namespace

// Nothing checks the type against the alternative in use, so builders must pair them: accessors
// look at the alternative, while Render and Hash switch on the type's kind.
struct Value::Node {
  Type type;
  // monostate: null; Unknown: unknown; otherwise the known content.
  std::variant<std::monostate, Unknown, bool, std::string, Number, std::vector<Value>, ValueMap> content;
};

namespace {

const std::shared_ptr<const Value::Node>& NullDynamicNode() {
  static const auto node = std::make_shared<const Value::Node>();
  return node;
}

template <class T>
const T& Empty() {
  static const T empty{};
  return empty;
}

}  // namespace

Value::Value() : node_(NullDynamicNode()) {}

// ---- ValueMap ----

ValueMap::ValueMap(std::initializer_list<value_type> entries) {
  entries_.reserve(entries.size());
  for (const auto& e : entries) try_emplace(e.first, e.second);
}

// Binary search for the first entry whose key is not less than the argument: with keys a and c, b
// yields c's position, which is also where b would be inserted. Callers must still compare the key
// found.
ValueMap::iterator ValueMap::LowerBound(std::string_view key) {
  return std::lower_bound(entries_.begin(), entries_.end(), key,
                          [](const value_type& e, std::string_view k) { return e.first < k; });
}

ValueMap::iterator ValueMap::find(std::string_view key) {
  auto it = LowerBound(key);
  return it != entries_.end() && it->first == key ? it : entries_.end();
}

ValueMap::const_iterator ValueMap::find(std::string_view key) const {
  return const_cast<ValueMap*>(this)->find(key);
}

const Value& ValueMap::at(std::string_view key) const {
  // A missing key answers a dynamic null, just as a stored one would; use find or contains to tell
  // the two apart.
  static const Value null;
  auto it = find(key);
  return it == end() ? null : it->second;
}

std::pair<ValueMap::iterator, bool> ValueMap::try_emplace(std::string key, Value value) {
  auto it = LowerBound(key);
  // For a present key the stored value stays and the argument is dropped. An insert shifts the
  // later entries and invalidates iterators and references to them.
  if (it != entries_.end() && it->first == key) return {it, false};
  return {entries_.emplace(it, std::move(key), std::move(value)), true};
}

ValueMap::iterator ValueMap::emplace_hint(const_iterator, std::string key, Value value) {
  // The hint is unused; the last key decides. After a and b, adding c appends without a search,
  // while adding b again goes through try_emplace and answers the entry already there.
  if (entries_.empty() || entries_.back().first < key) {
    entries_.emplace_back(std::move(key), std::move(value));
    return entries_.end() - 1;
  }
  return try_emplace(std::move(key), std::move(value)).first;
}

Value& ValueMap::operator[](std::string_view key) {
  auto it = LowerBound(key);
  if (it == entries_.end() || it->first != key) it = entries_.emplace(it, std::string(key), Value());
  return it->second;
}

bool operator==(const ValueMap& a, const ValueMap& b) { return a.entries_ == b.entries_; }

const Type& Value::type() const { return node_->type; }
bool Value::IsNull() const { return std::holds_alternative<std::monostate>(node_->content); }
bool Value::IsUnknown() const { return std::holds_alternative<Unknown>(node_->content); }

bool Value::IsWhollyKnown() const {
  if (IsUnknown()) return false;
  for (const auto& e : Elements()) {
    if (!e.IsWhollyKnown()) return false;
  }
  for (const auto& [k, e] : Entries()) {
    if (!e.IsWhollyKnown()) return false;
  }
  return true;
}

const Refinements& Value::refinements() const {
  const auto* u = std::get_if<Unknown>(&node_->content);
  return u ? *u->refinements : Empty<Refinements>();
}
// as_const yields an lvalue, so the const& overload answers; its reference is then copied into the
// return value, and the result outlives the temporary.
std::string Value::AsString() && { return std::as_const(*this).AsString(); }
Number Value::AsNumber() && { return std::as_const(*this).AsNumber(); }
std::vector<Value> Value::Elements() && { return std::as_const(*this).Elements(); }
ValueMap Value::Entries() && { return std::as_const(*this).Entries(); }

const std::string& Value::AsString() const& {
  const auto* s = std::get_if<std::string>(&node_->content);
  return s ? *s : Empty<std::string>();
}
const Number& Value::AsNumber() const& {
  const auto* n = std::get_if<Number>(&node_->content);
  return n ? *n : Empty<Number>();
}
bool Value::AsBool() const {
  const auto* b = std::get_if<bool>(&node_->content);
  return b && *b;
}
const std::vector<Value>& Value::Elements() const& {
  const auto* v = std::get_if<std::vector<Value>>(&node_->content);
  return v ? *v : Empty<std::vector<Value>>();
}
const ValueMap& Value::Entries() const& {
  const auto* m = std::get_if<ValueMap>(&node_->content);
  return m ? *m : Empty<ValueMap>();
}
const Value* Value::Attr(std::string_view name) const {
  const auto& m = Entries();
  auto it = m.find(name);
  return it == m.end() ? nullptr : &it->second;
}
size_t Value::Length() const {
  if (const auto* v = std::get_if<std::vector<Value>>(&node_->content)) return v->size();
  if (const auto* m = std::get_if<ValueMap>(&node_->content)) return m->size();
  return 0;
}

// Pairs off elements whatever their order, using each element of b at most once. The marks matter
// because a set may hold equal unknowns: for differently refined unknowns u and w, {u, u, w} and
// {u, w, w} have the same size, yet the second u finds no free partner.
static bool SameSetElements(const std::vector<Value>& a, const std::vector<Value>& b) {
  if (a.size() != b.size()) return false;
  std::vector<bool> used(b.size(), false);
  for (const auto& x : a) {
    bool found = false;
    for (size_t i = 0; i < b.size() && !found; ++i) {
      if (!used[i] && x == b[i]) used[i] = found = true;
    }
    if (!found) return false;
  }
  return true;
}

bool operator==(const Value& a, const Value& b) {
  if (a.node_ == b.node_) return true;
  if (!(a.type() == b.type())) return false;
  // Null and unknown sets skip this branch, as Elements() would show them as empty and so equal to
  // an empty set.
  if (a.type().kind() == Kind::Set && !a.IsNull() && !a.IsUnknown() && !b.IsNull() && !b.IsUnknown()) {
    return SameSetElements(a.Elements(), b.Elements());
  }
  return a.node_->content == b.node_->content;
}

// ---- construction ----

template <class Content>
Value Value::Make(Type type, Content&& content) {
  auto n = std::make_shared<Node>();
  n->type = std::move(type);
  n->content = std::forward<Content>(content);
  return Value(std::move(n));
}

Value NullVal(Type type) { return Value::Make(std::move(type), std::monostate{}); }
Value UnknownVal(Type type, Refinements refinements) {
  static const auto none = std::make_shared<const Refinements>();
  auto r = refinements.empty() ? none : std::make_shared<const Refinements>(std::move(refinements));
  return Value::Make(std::move(type), Unknown{std::move(r)});
}
Value StringVal(std::string s) { return Value::Make(Type::String(), std::move(s)); }
Value NumberVal(Number num) { return Value::Make(Type::Number(), std::move(num)); }
Value BoolVal(bool b) { return Value::Make(Type::Bool(), b); }
Value ListVal(Type element, std::vector<Value> elements) {
  return Value::Make(Type::List(std::move(element)), std::move(elements));
}

// A hash consistent with equality for wholly known values (sets hash without regard to order).
static size_t Hash(const Value& v) {
  size_t h = static_cast<size_t>(v.type().kind()) * 0x9e3779b97f4a7c15ull;
  auto mix = [&h](size_t x) { h ^= x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  // Nulls of one kind share a hash whatever their element types; the equality test in SetVal tells
  // them apart.
  if (v.IsNull()) return h;
  switch (v.type().kind()) {
    case Kind::String:
      mix(std::hash<std::string>()(v.AsString()));
      break;
    case Kind::Number:
      mix(std::hash<std::string>()(v.AsNumber().ToString()));
      break;
    case Kind::Bool:
      mix(v.AsBool());
      break;
    case Kind::Set: {
      // Addition does not depend on order, so sets that compare equal hash alike.
      size_t sum = 0;
      for (const auto& e : v.Elements()) sum += Hash(e);
      mix(sum);
      break;
    }
    default:
      // Lists and tuples have only elements, maps and objects only entries, so at least one loop
      // is empty. Mixing in turn makes the order count.
      for (const auto& e : v.Elements()) mix(Hash(e));
      for (const auto& [k, e] : v.Entries()) {
        mix(std::hash<std::string>()(k));
        mix(Hash(e));
      }
  }
  return h;
}

Value SetVal(Type element, std::vector<Value> elements) {
  // Equal known elements collapse; hashing keeps this linear for large sets.
  std::vector<Value> unique;
  unique.reserve(elements.size());
  std::unordered_multimap<size_t, size_t> seen;
  for (auto& e : elements) {
    // Unknown elements, even nested ones, are kept without comparison, since two equal unknowns
    // may turn out to be different values. From [1, 2, 1, unknown, unknown] the result is [1, 2,
    // unknown, unknown].
    if (e.IsWhollyKnown()) {
      size_t h = Hash(e);
      auto [first, last] = seen.equal_range(h);
      if (std::any_of(first, last, [&](const auto& entry) { return unique[entry.second] == e; })) continue;
      // The size before the push is the index this element is about to get.
      seen.emplace(h, unique.size());
    }
    unique.push_back(std::move(e));
  }
  return Value::Make(Type::Set(std::move(element)), std::move(unique));
}

Value MapVal(Type element, ValueMap entries) {
  return Value::Make(Type::Map(std::move(element)), std::move(entries));
}

Value ObjectVal(Type type, ValueMap attributes) {
  return Value::Make(std::move(type), std::move(attributes));
}

Value ObjectVal(ValueMap attributes) {
  AttributeTypes types;
  for (const auto& [name, v] : attributes) types.emplace(name, v.type());
  return ObjectVal(Type::Object(std::move(types)), std::move(attributes));
}

Value TupleVal(std::vector<Value> elements) {
  std::vector<Type> types;
  types.reserve(elements.size());
  for (const auto& e : elements) types.push_back(e.type());
  return Value::Make(Type::Tuple(std::move(types)), std::move(elements));
}

// ---- rendering ----

static void Render(const Value& v, std::string& out) {
  // Null and unknown come first, because the switch goes by type and the accessors would show,
  // say, a null string as an empty one.
  if (v.IsNull()) {
    out += "null";
    return;
  }
  if (v.IsUnknown()) {
    out += "unknown";
    return;
  }
  switch (v.type().kind()) {
    case Kind::String:
      out += Quote(v.AsString());
      return;
    case Kind::Number:
      out += v.AsNumber().ToString();
      return;
    case Kind::Bool:
      out += v.AsBool() ? "true" : "false";
      return;
    case Kind::List:
    case Kind::Set:
    case Kind::Tuple: {
      out += '[';
      bool first = true;
      for (const auto& e : v.Elements()) {
        if (!first) out += ", ";
        first = false;
        Render(e, out);
      }
      out += ']';
      return;
    }
    case Kind::Map:
    case Kind::Object: {
      out += '{';
      bool first = true;
      for (const auto& [k, e] : v.Entries()) {
        if (!first) out += ", ";
        first = false;
        out += k + " = ";
        Render(e, out);
      }
      out += '}';
      return;
    }
    case Kind::Dynamic:
      out += "null";
      return;
  }
}

std::string Value::ToDebugString() const {
  std::string out;
  Render(*this, out);
  return out;
}

// Adds the type because the rendering alone is ambiguous: a list, a set and a tuple holding 1 all
// print as [1].
void PrintTo(const Value& v, std::ostream* os) {
  *os << v.ToDebugString() << " (" << v.type().FriendlyName() << ")";
}

}  // namespace sdk::cty
