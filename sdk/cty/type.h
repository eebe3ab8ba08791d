// Types of values the host exchanges: primitives, collections, structural types and the dynamic placeholder.
// A Type is an immutable handle; copies share the same description.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"

namespace sdk::cty {

enum class Kind { String, Number, Bool, List, Set, Map, Object, Tuple, Dynamic };

class Type;
using AttributeTypes = std::map<std::string, Type, std::less<>>;

class Type {
 public:
  // The dynamic placeholder: a type decided at run time.
  Type();

  static Type String();
  static Type Number();
  static Type Bool();
  static Type Dynamic();
  static Type List(Type element);
  static Type Set(Type element);
  static Type Map(Type element);
  static Type Object(AttributeTypes attributes);
  static Type Tuple(std::vector<Type> elements);

  Kind kind() const;
  bool IsPrimitive() const;
  // List, set or map.
  bool IsCollection() const;

  // The element type of a list, set or map; dynamic for any other kind.
  const Type& ElementType() const;
  // The attributes of an object; empty for any other kind.
  const AttributeTypes& Attributes() const;
  // The attribute's type, or null when an object lacks it (or this is no object).
  const Type* Attribute(std::string_view name) const;
  // The element types of a tuple; empty for any other kind.
  const std::vector<Type>& TupleElements() const;

  // A short human name: "string", "list of number", "object", "map of list of string".
  std::string FriendlyName() const;

  friend bool operator==(const Type& a, const Type& b);

  struct Node;

 private:
  explicit Type(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
  std::shared_ptr<const Node> node_;
};

// True when a value of type `have` may stand where `want` is expected: equal types, with dynamic in `want`
// accepting anything at that position.
bool Conforms(const Type& have, const Type& want);

// The compact JSON type expression: "string", ["list","number"], ["object",{"a":"bool"}] (keys sorted, no
// spaces).
std::string TypeToJson(const Type& type);
// Parses a JSON type expression. Accepts any valid JSON spelling; the optional-attribute list of an object
// type constraint is accepted and ignored.
Result<Type> TypeFromJson(std::string_view json);

}  // namespace sdk::cty
