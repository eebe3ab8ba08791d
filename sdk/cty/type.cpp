#include "sdk/cty/type.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/cty/quote.h"

namespace sdk::cty {

struct Type::Node {
  Kind kind = Kind::Dynamic;
  std::vector<Type> elements;  // one element type for collections; the tuple's element types
  AttributeTypes attributes;
};

namespace {

std::shared_ptr<const Type::Node> MakeNode(Kind kind) {
  auto n = std::make_shared<Type::Node>();
  n->kind = kind;
  return n;
}

const std::shared_ptr<const Type::Node>& Primitive(Kind kind) {
  static const std::shared_ptr<const Type::Node> nodes[] = {MakeNode(Kind::String), MakeNode(Kind::Number),
                                                            MakeNode(Kind::Bool), MakeNode(Kind::Dynamic)};
  switch (kind) {
    case Kind::String:
      return nodes[0];
    case Kind::Number:
      return nodes[1];
    case Kind::Bool:
      return nodes[2];
    default:
      return nodes[3];
  }
}

const AttributeTypes kNoAttributes;
const std::vector<Type> kNoElements;

}  // namespace

Type::Type() : node_(Primitive(Kind::Dynamic)) {}
Type Type::String() { return Type(Primitive(Kind::String)); }
Type Type::Number() { return Type(Primitive(Kind::Number)); }
Type Type::Bool() { return Type(Primitive(Kind::Bool)); }
Type Type::Dynamic() { return Type(Primitive(Kind::Dynamic)); }

static std::shared_ptr<const Type::Node> CollectionNode(Kind kind, Type element) {
  auto n = std::make_shared<Type::Node>();
  n->kind = kind;
  n->elements.push_back(std::move(element));
  return n;
}

Type Type::List(Type element) { return Type(CollectionNode(Kind::List, std::move(element))); }
Type Type::Set(Type element) { return Type(CollectionNode(Kind::Set, std::move(element))); }
Type Type::Map(Type element) { return Type(CollectionNode(Kind::Map, std::move(element))); }
Type Type::Object(AttributeTypes attributes) {
  auto n = std::make_shared<Node>();
  n->kind = Kind::Object;
  n->attributes = std::move(attributes);
  return Type(std::move(n));
}
Type Type::Tuple(std::vector<Type> elements) {
  auto n = std::make_shared<Node>();
  n->kind = Kind::Tuple;
  n->elements = std::move(elements);
  return Type(std::move(n));
}

Kind Type::kind() const { return node_->kind; }
bool Type::IsPrimitive() const {
  return node_->kind == Kind::String || node_->kind == Kind::Number || node_->kind == Kind::Bool;
}
bool Type::IsCollection() const {
  return node_->kind == Kind::List || node_->kind == Kind::Set || node_->kind == Kind::Map;
}

const Type& Type::ElementType() const {
  static const Type dynamic;
  return IsCollection() ? node_->elements.front() : dynamic;
}
const AttributeTypes& Type::Attributes() const {
  return node_->kind == Kind::Object ? node_->attributes : kNoAttributes;
}
const Type* Type::Attribute(std::string_view name) const {
  const auto& attrs = Attributes();
  auto it = attrs.find(name);
  return it == attrs.end() ? nullptr : &it->second;
}
const std::vector<Type>& Type::TupleElements() const {
  return node_->kind == Kind::Tuple ? node_->elements : kNoElements;
}

std::string Type::FriendlyName() const {
  switch (kind()) {
    case Kind::String:
      return "string";
    case Kind::Number:
      return "number";
    case Kind::Bool:
      return "bool";
    case Kind::Dynamic:
      return "dynamic";
    case Kind::List:
      return "list of " + ElementType().FriendlyName();
    case Kind::Set:
      return "set of " + ElementType().FriendlyName();
    case Kind::Map:
      return "map of " + ElementType().FriendlyName();
    case Kind::Object:
      return "object";
    case Kind::Tuple:
      return "tuple";
  }
  return "dynamic";
}

bool operator==(const Type& a, const Type& b) {
  if (a.node_ == b.node_) return true;
  if (a.kind() != b.kind()) return false;
  return a.node_->elements == b.node_->elements && a.node_->attributes == b.node_->attributes;
}

bool Conforms(const Type& have, const Type& want) {
  if (want.kind() == Kind::Dynamic) return true;
  if (have.kind() != want.kind()) return false;
  switch (want.kind()) {
    case Kind::List:
    case Kind::Set:
    case Kind::Map:
      return Conforms(have.ElementType(), want.ElementType());
    case Kind::Object: {
      const auto& h = have.Attributes();
      const auto& w = want.Attributes();
      if (h.size() != w.size()) return false;
      for (auto hi = h.begin(), wi = w.begin(); wi != w.end(); ++hi, ++wi) {
        if (hi->first != wi->first || !Conforms(hi->second, wi->second)) return false;
      }
      return true;
    }
    case Kind::Tuple: {
      const auto& h = have.TupleElements();
      const auto& w = want.TupleElements();
      if (h.size() != w.size()) return false;
      for (size_t i = 0; i < w.size(); ++i) {
        if (!Conforms(h[i], w[i])) return false;
      }
      return true;
    }
    default:
      return true;
  }
}

// ---- JSON type expressions ----

static void AppendTypeJson(std::string& out, const Type& t) {
  switch (t.kind()) {
    case Kind::String:
      out += "\"string\"";
      return;
    case Kind::Number:
      out += "\"number\"";
      return;
    case Kind::Bool:
      out += "\"bool\"";
      return;
    case Kind::Dynamic:
      out += "\"dynamic\"";
      return;
    case Kind::List:
    case Kind::Set:
    case Kind::Map:
      out += t.kind() == Kind::List ? "[\"list\"," : t.kind() == Kind::Set ? "[\"set\"," : "[\"map\",";
      AppendTypeJson(out, t.ElementType());
      out += ']';
      return;
    case Kind::Object: {
      out += "[\"object\",{";
      bool first = true;
      for (const auto& [name, at] : t.Attributes()) {
        if (!first) out += ',';
        first = false;
        out += Quote(name);
        out += ':';
        AppendTypeJson(out, at);
      }
      out += "}]";
      return;
    }
    case Kind::Tuple: {
      out += "[\"tuple\",[";
      bool first = true;
      for (const auto& et : t.TupleElements()) {
        if (!first) out += ',';
        first = false;
        AppendTypeJson(out, et);
      }
      out += "]]";
      return;
    }
  }
}

std::string TypeToJson(const Type& type) {
  std::string out;
  AppendTypeJson(out, type);
  return out;
}

namespace {

// Type expressions nest as deeply as the schema does; anything deeper than this is not a real type.
constexpr int kMaxTypeDepth = 64;

Result<Type> TypeFromNode(const nlohmann::json& j, int depth) {
  if (depth > kMaxTypeDepth) return Fail("type expression nested too deeply");
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "string") return Type::String();
    if (s == "number") return Type::Number();
    if (s == "bool") return Type::Bool();
    if (s == "dynamic") return Type::Dynamic();
    return Fail(fmt::format("invalid primitive type name \"{}\"", s));
  }
  if (!j.is_array() || j.empty() || !j[0].is_string()) {
    return Fail("a type expression must be a type name or an array starting with a type kind");
  }
  const auto& kind = j[0].get_ref<const std::string&>();
  if (kind == "list" || kind == "set" || kind == "map") {
    if (j.size() != 2) return Fail(fmt::format("a {} type needs exactly one element type", kind));
    auto elem = TypeFromNode(j[1], depth + 1);
    if (!elem) return elem;
    if (kind == "list") return Type::List(*std::move(elem));
    if (kind == "set") return Type::Set(*std::move(elem));
    return Type::Map(*std::move(elem));
  }
  if (kind == "object") {
    if ((j.size() != 2 && j.size() != 3) || !j[1].is_object()) {
      return Fail("an object type needs an object of attribute types");
    }
    if (j.size() == 3 && !j[2].is_array())
      return Fail("the optional attributes of an object type must be an array");
    AttributeTypes attrs;
    for (const auto& [name, at] : j[1].items()) {
      auto t = TypeFromNode(at, depth + 1);
      if (!t) return Fail(fmt::format("attribute \"{}\": {}", name, t.error().message()));
      attrs.emplace(name, *std::move(t));
    }
    return Type::Object(std::move(attrs));
  }
  if (kind == "tuple") {
    if (j.size() != 2 || !j[1].is_array()) return Fail("a tuple type needs an array of element types");
    std::vector<Type> elems;
    for (const auto& et : j[1]) {
      auto t = TypeFromNode(et, depth + 1);
      if (!t) return t;
      elems.push_back(*std::move(t));
    }
    return Type::Tuple(std::move(elems));
  }
  return Fail(fmt::format("invalid type kind \"{}\"", kind));
}

}  // namespace

Result<Type> TypeFromJson(std::string_view json) {
  // The parser's own nesting limit does not exist, so deep documents are refused before parsing.
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < json.size(); ++i) {
    char c = json[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > 2 * kMaxTypeDepth + 2) return Fail("invalid type: type expression nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (j.is_discarded()) return Fail("invalid type: not a JSON document");
  auto t = TypeFromNode(j, 0);
  if (!t) return Fail(Error::Wrap("invalid type", t.error()));
  return t;
}

}  // namespace sdk::cty
