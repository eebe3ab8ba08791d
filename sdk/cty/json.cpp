#include "sdk/cty/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/cty/codec_error.h"
#include "sdk/cty/encoder.h"
#include "sdk/cty/quote.h"

namespace sdk::cty {

using internal::AtPath;
using internal::AttributeStep;
using internal::IndexStep;
using internal::KeyStep;
using internal::StepGuard;
using internal::Steps;

namespace {

// A parsed JSON document that keeps each number's text, so that no digit is lost.
struct Node {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Node() = default;
  explicit Node(Kind k) : kind(k) {}
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // the number's text or the string
  std::vector<Node> items;
  std::vector<std::pair<std::string, Node>> members;
};

const char* Describe(const Node& n) {
  switch (n.kind) {
    case Node::Kind::Null: return "null";
    case Node::Kind::Bool: return "bool";
    case Node::Kind::Number: return "number";
    case Node::Kind::String: return "string";
    case Node::Kind::Array: return "array";
    case Node::Kind::Object: return "object";
  }
  return "value";
}

constexpr size_t kMaxDepth = 256;

// Builds a Node tree from the parser's events.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Node root;
  std::string error;

  bool null() override { return Add(Node{}); }
  bool boolean(bool b) override {
    Node n(Node::Kind::Bool);
    n.boolean = b;
    return Add(std::move(n));
  }
  bool number_integer(number_integer_t v) override { return Number(std::to_string(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Number(std::to_string(v)); }
  bool number_float(number_float_t, const string_t& text) override { return Number(text); }
  bool string(string_t& s) override {
    Node n(Node::Kind::String);
    n.text = std::move(s);
    return Add(std::move(n));
  }
  bool binary(binary_t&) override { return Fault("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(Node::Kind::Object); }
  bool key(string_t& k) override {
    pending_key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Node::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return Fault(e.what());
  }

 private:
  std::vector<Node*> open_;
  std::string pending_key_;
  bool started_ = false;

  bool Fault(std::string message) {
    if (error.empty()) error = std::move(message);
    return false;
  }
  bool Number(std::string text) {
    Node n(Node::Kind::Number);
    n.text = std::move(text);
    return Add(std::move(n));
  }
  // Places a finished value into the open container (or as the root) and answers where it now lives.
  Node* Place(Node n) {
    if (open_.empty()) {
      root = std::move(n);
      started_ = true;
      return &root;
    }
    Node* parent = open_.back();
    if (parent->kind == Node::Kind::Array) {
      parent->items.push_back(std::move(n));
      return &parent->items.back();
    }
    parent->members.emplace_back(std::move(pending_key_), std::move(n));
    return &parent->members.back().second;
  }
  bool Add(Node n) {
    Place(std::move(n));
    return true;
  }
  bool Open(Node::Kind kind) {
    if (open_.size() >= kMaxDepth) return Fault("JSON nested too deeply");
    open_.push_back(Place(Node(kind)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }
};

Result<Node> Parse(std::string_view json) {
  TreeBuilder b;
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(json.begin(), json.end(), &b);
  } catch (const std::exception& e) {
    return Fail(fmt::format("invalid JSON: {}", e.what()));
  }
  if (!ok) return Fail(fmt::format("invalid JSON: {}", b.error.empty() ? "parse error" : b.error));
  return std::move(b.root);
}

// Writes a Node back as JSON text (used to hand a dynamic value's type to the type parser).
void Write(const Node& n, std::string& out) {
  switch (n.kind) {
    case Node::Kind::Null: out += "null"; return;
    case Node::Kind::Bool: out += n.boolean ? "true" : "false"; return;
    case Node::Kind::Number: out += n.text; return;
    case Node::Kind::String: out += Quote(n.text); return;
    case Node::Kind::Array:
      out += '[';
      for (size_t i = 0; i < n.items.size(); ++i) {
        if (i) out += ',';
        Write(n.items[i], out);
      }
      out += ']';
      return;
    case Node::Kind::Object:
      out += '{';
      for (size_t i = 0; i < n.members.size(); ++i) {
        if (i) out += ',';
        out += Quote(n.members[i].first) + ':';
        Write(n.members[i].second, out);
      }
      out += '}';
      return;
  }
}

class Decoder {
 public:
  Decoder() { steps_.reserve(16); }

  Result<Value> Decode(const Node& n, const Type& t) {
    if (n.kind == Node::Kind::Null) return NullVal(t);
    switch (t.kind()) {
      case Kind::Dynamic: return DecodeDynamic(n);
      case Kind::String:
        if (n.kind == Node::Kind::String) return StringVal(n.text);
        if (n.kind == Node::Kind::Bool) return StringVal(n.boolean ? "true" : "false");
        if (n.kind == Node::Kind::Number) {
          auto num = DecodeNumber(n.text);
          if (!num) return num;
          return StringVal(num->AsNumber().ToString());
        }
        return Wrong(n, "a string");
      case Kind::Number:
        if (n.kind == Node::Kind::Number || n.kind == Node::Kind::String) return DecodeNumber(n.text);
        return Wrong(n, "a number");
      case Kind::Bool:
        if (n.kind == Node::Kind::Bool) return BoolVal(n.boolean);
        if (n.kind == Node::Kind::String && (n.text == "true" || n.text == "false")) return BoolVal(n.text == "true");
        return Wrong(n, "a bool");
      case Kind::List:
      case Kind::Set:
      case Kind::Tuple: return DecodeSequence(n, t);
      case Kind::Map: return DecodeMap(n, t);
      case Kind::Object: return DecodeObject(n, t);
    }
    return Wrong(n, "a value");
  }

 private:
  Steps steps_;

  std::unexpected<Error> Wrong(const Node& n, std::string_view wanted) {
    return std::unexpected(AtPath(steps_, fmt::format("{} is required, got {}", wanted, Describe(n))));
  }

  Result<Value> DecodeNumber(const std::string& text) {
    auto num = Number::Parse(text);
    if (!num) return std::unexpected(AtPath(steps_, "a number is required: " + num.error().message()));
    return NumberVal(*std::move(num));
  }

  Result<Value> DecodeSequence(const Node& n, const Type& t) {
    if (n.kind != Node::Kind::Array) return Wrong(n, t.kind() == Kind::Tuple ? "a tuple" : "a " + t.FriendlyName());
    const auto& tuple_types = t.TupleElements();
    if (t.kind() == Kind::Tuple && n.items.size() != tuple_types.size()) {
      return std::unexpected(AtPath(
          steps_, fmt::format("a tuple of {} elements is required, got {}", tuple_types.size(), n.items.size())));
    }
    std::vector<Value> elems;
    elems.reserve(n.items.size());
    for (size_t i = 0; i < n.items.size(); ++i) {
      const Type& et = t.kind() == Kind::Tuple ? tuple_types[i] : t.ElementType();
      Result<Value> e = [&] {
        if (t.kind() == Kind::Set) return Decode(n.items[i], et);
        StepGuard g(steps_, IndexStep(static_cast<int64_t>(i)));
        return Decode(n.items[i], et);
      }();
      if (!e) return e;
      elems.push_back(*std::move(e));
    }
    if (t.kind() == Kind::List) return ListVal(t.ElementType(), std::move(elems));
    if (t.kind() == Kind::Set) return SetVal(t.ElementType(), std::move(elems));
    return TupleVal(std::move(elems));
  }

  Result<Value> DecodeMap(const Node& n, const Type& t) {
    if (n.kind != Node::Kind::Object) return Wrong(n, "a " + t.FriendlyName());
    ValueMap entries;
    for (const auto& [k, member] : n.members) {
      StepGuard g(steps_, KeyStep(k));
      auto v = Decode(member, t.ElementType());
      if (!v) return v;
      if (!entries.try_emplace(k, *std::move(v)).second) return std::unexpected(AtPath(steps_, "duplicate map key"));
    }
    return MapVal(t.ElementType(), std::move(entries));
  }

  Result<Value> DecodeObject(const Node& n, const Type& t) {
    if (n.kind != Node::Kind::Object) return Wrong(n, "an object");
    const auto& attrs = t.Attributes();
    ValueMap values;
    for (const auto& [name, member] : n.members) {
      auto at = attrs.find(name);
      if (at == attrs.end()) return std::unexpected(AtPath(steps_, fmt::format("unsupported attribute \"{}\"", name)));
      StepGuard g(steps_, AttributeStep(name));
      auto v = Decode(member, at->second);
      if (!v) return v;
      if (!values.try_emplace(name, *std::move(v)).second) {
        return std::unexpected(AtPath(steps_, "attribute given twice"));
      }
    }
    for (const auto& [name, at] : attrs) {
      if (!values.contains(name)) values.emplace(name, NullVal(at));
    }
    return ObjectVal(t, std::move(values));
  }

  Result<Value> DecodeDynamic(const Node& n) {
    const Node* value = nullptr;
    const Node* type = nullptr;
    if (n.kind == Node::Kind::Object) {
      for (const auto& [k, member] : n.members) {
        if (k == "value") value = &member;
        else if (k == "type") type = &member;
        else return std::unexpected(AtPath(steps_, fmt::format("unsupported attribute \"{}\" in a dynamic value", k)));
      }
    }
    if (value == nullptr || type == nullptr) return Wrong(n, "a dynamic value ({\"value\":…,\"type\":…})");
    std::string type_json;
    Write(*type, type_json);
    auto t = TypeFromJson(type_json);
    if (!t) return std::unexpected(AtPath(steps_, t.error().message()));
    return Decode(*value, *t);
  }
};

// Writes compact JSON.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  Status Null() {
    out_ += "null";
    return {};
  }
  Status Unknown(const Refinements&, const Type&) { return Fail("an unknown value cannot be written as JSON"); }
  Status String(std::string_view s) {
    out_ += Quote(s);
    return {};
  }
  Status Number(const cty::Number& n) {
    if (n.IsInfinite()) return Fail("an infinite number cannot be written as JSON");
    out_ += n.ToString();
    return {};
  }
  Status Bool(bool b) {
    out_ += b ? "true" : "false";
    return {};
  }
  void BeginArray(size_t) { out_ += '['; }
  void Element(size_t i) {
    if (i > 0) out_ += ',';
  }
  void EndArray() { out_ += ']'; }
  void BeginMap(size_t) { out_ += '{'; }
  void Key(std::string_view k, size_t i) {
    if (i > 0) out_ += ',';
    out_ += Quote(k);
    out_ += ':';
  }
  void EndMap() { out_ += '}'; }
  void BeginDynamic(const std::string&) { out_ += "{\"value\":"; }
  void EndDynamic(const std::string& type_json) { out_ += ",\"type\":" + type_json + "}"; }

 private:
  std::string& out_;
};

}  // namespace

Result<Value> DecodeJson(std::string_view json, const Type& type) {
  auto root = Parse(json);
  if (!root) return std::unexpected(root.error());
  return Decoder().Decode(*root, type);
}

Result<std::string> EncodeJson(const Value& value, const Type& type) {
  std::string out;
  JsonWriter w(out);
  if (auto s = internal::Encoder<JsonWriter>(w).Encode(value, type); !s) return std::unexpected(s.error());
  return out;
}

}  // namespace sdk::cty
