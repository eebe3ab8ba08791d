// Values: null, unknown (with optional refinements) or known, each carrying its type. Values are immutable
// handles; copies share the same content. A value of a dynamic-typed slot carries its concrete type; only a
// null or unknown whose type is itself undetermined has the dynamic type.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/cty/number.h"
#include "sdk/cty/type.h"

namespace sdk::cty {

// What the host promises about an unknown value's eventual content.
struct Refinements {
  struct Bound {
    Number value;
    bool inclusive = false;
    friend bool operator==(const Bound&, const Bound&) = default;
  };
  bool not_null = false;
  std::optional<std::string> string_prefix;
  std::optional<Bound> number_lower;
  std::optional<Bound> number_upper;
  std::optional<int64_t> length_lower;
  std::optional<int64_t> length_upper;

  bool empty() const {
    return !not_null && !string_prefix && !number_lower && !number_upper && !length_lower && !length_upper;
  }
  friend bool operator==(const Refinements&, const Refinements&) = default;
};

class Value;

class ValueMap;

class Value {
 public:
  // A null of undetermined type.
  Value();

  const Type& type() const;
  bool IsNull() const;
  bool IsUnknown() const;
  bool IsKnown() const { return !IsUnknown(); }
  // Known all the way down (a null counts as known).
  bool IsWhollyKnown() const;
  // The refinements of an unknown value; empty for any other.
  const Refinements& refinements() const;

  // Accessors of known values; on a value of another kind they answer an empty or zero value.
  // On a temporary they answer a copy, so `for (auto& e : data.Get("tags").Elements())` cannot dangle.
  const std::string& AsString() const&;
  std::string AsString() &&;
  const Number& AsNumber() const&;
  Number AsNumber() &&;
  bool AsBool() const;
  // The elements of a list, set or tuple.
  const std::vector<Value>& Elements() const&;
  std::vector<Value> Elements() &&;
  // The entries of a map or the attributes of an object.
  const ValueMap& Entries() const&;
  ValueMap Entries() &&;
  // An object's attribute or a map's entry; null when it is absent.
  const Value* Attr(std::string_view name) const;
  // The number of elements, entries or attributes; 0 for null, unknown and primitives.
  size_t Length() const;

  // Exact structural equality: same type, same state, equal content (sets compared without regard to order,
  // unknowns equal when their refinements are).
  friend bool operator==(const Value& a, const Value& b);

  // A readable rendering for messages and test output: "a", 42, true, null, unknown, ["a", 1], {name = "x"}.
  std::string ToDebugString() const;

  struct Node;

 private:
  explicit Value(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  // Builds a value of `type` holding `content` (one of the node's content alternatives).
  template <class Content>
  static Value Make(Type type, Content&& content);
  std::shared_ptr<const Node> node_;

  friend Value NullVal(Type);
  friend Value UnknownVal(Type, Refinements);
  friend Value StringVal(std::string);
  friend Value NumberVal(Number);
  friend Value BoolVal(bool);
  friend Value ListVal(Type, std::vector<Value>);
  friend Value SetVal(Type, std::vector<Value>);
  friend Value MapVal(Type, ValueMap);
  friend Value ObjectVal(Type, ValueMap);
  friend Value TupleVal(std::vector<Value>);
};

// The entries of a map or the attributes of an object: sorted by key, unique keys, kept in one vector (values
// are built far more often than searched, and one allocation per map beats one per entry).
class ValueMap {
 public:
  using value_type = std::pair<std::string, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  ValueMap() = default;
  // Later duplicates of a key are ignored.
  ValueMap(std::initializer_list<value_type> entries);

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void reserve(size_t n) { entries_.reserve(n); }

  const_iterator find(std::string_view key) const;
  iterator find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != end(); }
  const Value& at(std::string_view key) const;

  // Inserts when the key is new; answers where the key's entry is and whether it was inserted.
  std::pair<iterator, bool> try_emplace(std::string key, Value value);
  std::pair<iterator, bool> emplace(std::string key, Value value) {
    return try_emplace(std::move(key), std::move(value));
  }
  // As try_emplace, cheap when the key sorts after every present key (decoders meet keys in order).
  iterator emplace_hint(const_iterator hint, std::string key, Value value);
  Value& operator[](std::string_view key);

  friend bool operator==(const ValueMap& a, const ValueMap& b);

 private:
  iterator LowerBound(std::string_view key);
  std::vector<value_type> entries_;
};

Value NullVal(Type type);
Value UnknownVal(Type type, Refinements refinements = {});
Value StringVal(std::string s);
Value NumberVal(Number n);
inline Value IntVal(int64_t v) { return NumberVal(Number::FromInt(v)); }
Value BoolVal(bool b);
Value ListVal(Type element, std::vector<Value> elements);
// Equal known elements collapse into one; the first occurrence keeps its place.
Value SetVal(Type element, std::vector<Value> elements);
Value MapVal(Type element, ValueMap entries);
// An object of the given object type; its attributes must be exactly the type's.
Value ObjectVal(Type type, ValueMap attributes);
// An object whose type is taken from its attribute values.
Value ObjectVal(ValueMap attributes);
Value TupleVal(std::vector<Value> elements);

// For test output.
void PrintTo(const Value& v, std::ostream* os);

}  // namespace sdk::cty
