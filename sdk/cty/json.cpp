/*
 * Converts typed values to and from JSON text. Decoding first turns the parser's events into a
 * Node tree; the shared Decoder then walks the wanted type and asks JsonReader what each node
 * holds. Encoding runs the shared Encoder, which drives JsonWriter to append to one string. The
 * tree is needed because a dynamic value's type may come after the value, yet must be known before
 * the value can be decoded. The reader and writer report only the problem, and the walk adds the
 * path to it.
 */
#include "sdk/cty/json.h"

#include "sdk/base/parse_error_text.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/cty/codec_error.h"
#include "sdk/cty/decoder.h"
#include "sdk/cty/encoder.h"
#include "sdk/cty/quote.h"

namespace sdk::cty {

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
  // Kept in document order with repeated keys intact, so the decoder can refuse a duplicate
  // instead of silently losing one.
  std::vector<std::pair<std::string, Node>> members;
};

const char* Describe(const Node& n) {
  switch (n.kind) {
    case Node::Kind::Null:
      return "null";
    case Node::Kind::Bool:
      return "bool";
    case Node::Kind::Number:
      return "number";
    case Node::Kind::String:
      return "string";
    case Node::Kind::Array:
      return "array";
    case Node::Kind::Object:
      return "object";
  }
  return "value";
}

// Bounds the recursion of Write and of the decoder, both of which descend one call level or more
// for each nested container.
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
  // The source text is kept and the parsed double ignored, since a double would round a number
  // such as 0.12345678901234567890. Integers too large for 64 bits arrive here as well.
  bool number_float(number_float_t, const string_t& text) override { return Number(text); }
  bool string(string_t& s) override {
    Node n(Node::Kind::String);
    n.text = std::move(s);
    return Add(std::move(n));
  }
  bool binary(binary_t&) override { return Fault("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(Node::Kind::Object); }
  bool key(string_t& k) override {
    // Held until the value arrives. A nested object takes its key in Open, before its own first
    // key overwrites this one.
    pending_key_ = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Node::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return Fault(SafeParseErrorText(e.what()));
  }

 private:
  // The path of open containers, innermost last, pointing into the tree under `root`. The pointers
  // stay valid because only the innermost container's vector grows; a parent gets no new child
  // until the inner one is closed and popped.
  std::vector<Node*> open_;
  std::string pending_key_;
  bool started_ = false;

  bool Fault(std::string message) {
    // The first message wins, and returning false makes the parser stop.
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
    // With 256 containers open, the 257th is refused before it is placed.
    if (open_.size() >= kMaxDepth) return Fault("JSON nested too deeply");
    // The container goes into the tree while still empty, and its children are then added in
    // place, so closing it only needs a pop.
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
    // The parser also refuses anything but whitespace after the first complete value. Syntax
    // errors come back as false with the text in `b.error`; the catch covers what is thrown
    // instead.
    ok = nlohmann::json::sax_parse(json.begin(), json.end(), &b);
  } catch (const std::exception& e) {
    return Fail(fmt::format("invalid JSON: {}", SafeParseErrorText(e.what())));
  }
  if (!ok) return Fail(fmt::format("invalid JSON: {}", b.error.empty() ? "parse error" : b.error));
  return std::move(b.root);
}

// Writes a Node back as JSON text (used to hand a dynamic value's type to the type parser).
void Write(const Node& n, std::string& out) {
  switch (n.kind) {
    case Node::Kind::Null:
      out += "null";
      return;
    case Node::Kind::Bool:
      out += n.boolean ? "true" : "false";
      return;
    case Node::Kind::Number:
      // Written exactly as stored, so a number goes through without rounding.
      out += n.text;
      return;
    case Node::Kind::String:
      out += Quote(n.text);
      return;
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

std::unexpected<Error> Wrong(const Node& n, std::string_view wanted) {
  return Fail(fmt::format("{} is required, got {}", wanted, Describe(n)));
}

Result<Value> ParseNumber(const std::string& text) {
  auto num = Number::Parse(text);
  if (!num) return Fail("a number is required: " + num.error().message());
  return NumberVal(*std::move(num));
}

// Answers the decoder's questions about a parsed JSON document, with the host's leniency for primitives.
struct JsonReader {
  using Node = cty::Node;
  static constexpr bool kMissingAttributesAreNull = true;
  bool drop_unknown_attributes = false;
  bool DropsUnknownAttributes() const { return drop_unknown_attributes; }

  static bool IsNull(const Node& n) { return n.kind == Node::Kind::Null; }
  static bool IsUnknown(const Node&) { return false; }
  static Result<Value> Unknown(const Node&, const Type& t) { return UnknownVal(t); }

  // Numbers and bools are accepted as their text.
  static Result<Value> String(const Node& n) {
    if (n.kind == Node::Kind::String) return StringVal(n.text);
    if (n.kind == Node::Kind::Bool) return StringVal(n.boolean ? "true" : "false");
    if (n.kind == Node::Kind::Number) {
      // The number is parsed and formatted again rather than copied, so the string has Number's
      // spelling and not necessarily the input's.
      auto num = ParseNumber(n.text);
      if (!num) return num;
      return StringVal(num->AsNumber().ToString());
    }
    return Wrong(n, "a string");
  }
  // A string holding a decimal is accepted.
  static Result<Value> Number(const Node& n) {
    // Both kinds keep their characters in `text`, so 1.5 and "1.5" take the same route; a string
    // that is no number fails in ParseNumber.
    if (n.kind == Node::Kind::Number || n.kind == Node::Kind::String) return ParseNumber(n.text);
    return Wrong(n, "a number");
  }
  static Result<Value> Bool(const Node& n) {
    if (n.kind == Node::Kind::Bool) return BoolVal(n.boolean);
    // Only these two exact spellings count: "True" and "1" are refused, as is the number 1.
    if (n.kind == Node::Kind::String && (n.text == "true" || n.text == "false"))
      return BoolVal(n.text == "true");
    return Wrong(n, "a bool");
  }

  // {"value": …, "type": …}
  static Result<std::pair<Type, const Node*>> Dynamic(const Node& n) {
    const Node* value = nullptr;
    const Node* type = nullptr;
    if (n.kind == Node::Kind::Object) {
      // The two members may come in either order. A plain null never gets here, because the
      // decoder checks IsNull first, while {"value":null,"type":"string"} does and gives a null of
      // type string.
      for (const auto& [k, member] : n.members) {
        if (k == "value") {
          value = &member;
        } else if (k == "type") {
          type = &member;
        } else {
          return Fail(fmt::format("unsupported attribute \"{}\" in a dynamic value", k));
        }
      }
    }
    // A node that is not an object also ends here, with both pointers still null.
    if (value == nullptr || type == nullptr) return Wrong(n, "a dynamic value ({\"value\":…,\"type\":…})");
    std::string type_json;
    // TypeFromJson takes text, so the type's subtree is turned back into JSON first.
    Write(*type, type_json);
    auto t = TypeFromJson(type_json);
    if (!t) return std::unexpected(t.error());
    // The node pointer refers into the parsed tree and is good only as long as that tree lives.
    return std::pair<Type, const Node*>(*std::move(t), value);
  }

  static bool IsArray(const Node& n) { return n.kind == Node::Kind::Array; }
  static size_t ArraySize(const Node& n) { return n.items.size(); }
  static const Node& ArrayItem(const Node& n, size_t i) { return n.items[i]; }
  static bool IsMap(const Node& n) { return n.kind == Node::Kind::Object; }
  static size_t MapSize(const Node& n) { return n.members.size(); }
  static const Node& MapValue(const Node& n, size_t i) { return n.members[i].second; }
  static Result<std::string_view> MapKey(const Node& n, size_t i) {
    // A view of the key stored in the tree, which the decoder also holds in its path steps while
    // it decodes the member's value.
    return std::string_view(n.members[i].first);
  }
  static const char* Describe(const Node& n) { return cty::Describe(n); }
};

// Writes compact JSON.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  Status Null() {
    out_ += "null";
    return {};
  }
  // JSON has no notation for an unknown, so one found at any depth fails the whole encoding.
  Status Unknown(const Refinements&, const Type&) {
    return Fail("an unknown value cannot be written as JSON");
  }
  Status String(std::string_view s) {
    out_ += Quote(s);
    return {};
  }
  Status Number(const cty::Number& n) {
    // JSON has no literal for infinity.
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
    // The separator goes before each item but the first, so an empty array comes out as [] and
    // nothing has to be trimmed at the end.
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
  // `type_json` is already JSON and is appended unquoted. The encoder calls this after the value
  // is written, so a string "a" in a dynamic slot gives {"value":"a","type":…}.
  void EndDynamic(const std::string& type_json) { out_ += ",\"type\":" + type_json + "}"; }

 private:
  std::string& out_;
};

}  // namespace

// `root` owns the tree that the reader's node pointers and key views refer to, so it has to stay
// alive until Decode returns. Text that is not valid JSON fails before the type is looked at, with
// an error that names no path.
Result<Value> DecodeJson(std::string_view json, const Type& type, JsonDecodeOptions options) {
  auto root = Parse(json);
  if (!root) return std::unexpected(root.error());
  JsonReader reader;
  reader.drop_unknown_attributes = options.drop_unknown_attributes;
  return internal::Decoder<JsonReader>(reader).Decode(*root, type);
}

// The writer appends as the walk goes, so a failure can leave half a document in `out`; it is
// dropped and only the error is returned.
Result<std::string> EncodeJson(const Value& value, const Type& type) {
  std::string out;
  JsonWriter w(out);
  if (auto s = internal::Encoder<JsonWriter>(w).Encode(value, type); !s) return std::unexpected(s.error());
  return out;
}

}  // namespace sdk::cty
