// JSON reading of any described value. The text is parsed once into a document; the walk then fills the value
// from it. A failure names where it happened (items[1].labels["app"]) and what was wanted, never the value
// of a text, which may be secret.
#include <fmt/format.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "sdk/base/ascii.h"
#include "sdk/base/parse_error_text.h"
#include "sdk/openapi/base64.h"
#include "sdk/openapi/engine.h"
#include "sdk/openapi/quote.h"

namespace sdk::openapi {

using json = nlohmann::json;

// Keeps the JSON library's type out of the header: RawJSON holds a const void pointer, cast back
// to json here. Node dereferences it, so callers rule out an empty RawJSON first.
struct RawJSONAccess {
  static RawJSON Make(std::shared_ptr<const void> node) { return RawJSON(std::move(node)); }
  static const json& Node(const RawJSON& raw) { return *static_cast<const json*>(raw.node_.get()); }
  static const std::shared_ptr<const void>& Document(const RawJSON& raw) { return raw.node_; }
};

bool RawJSON::IsNull() const { return node_ != nullptr && RawJSONAccess::Node(*this).is_null(); }

std::string RawJSON::Text() const { return node_ ? RawJSONAccess::Node(*this).dump() : std::string(); }

bool RawJSON::operator==(const RawJSON& other) const {
  // Two empty values are equal, but an empty one differs from a stored JSON null. Past this line
  // both nodes can be dereferenced.
  if (empty() || other.empty()) return empty() == other.empty();
  return RawJSONAccess::Node(*this) == RawJSONAccess::Node(other);
}

namespace engine {
namespace {

// A failure on its way up: what went wrong and the path to it, innermost segment first. An error of a type's
// own reader is handed on as it is.
struct ReadError {
  std::string text;
  std::vector<std::string> path;
  std::optional<sdk::Error> own;
};
using ReadResult = std::optional<ReadError>;

// Each level adds its own segment as the failure passes up, so a bad labels entry collects
// ["app"], .labels, [1], .items in that order. Success and a type's own error pass through
// unchanged.
ReadResult Within(ReadResult r, std::string segment) {
  if (r && !r->own) r->path.push_back(std::move(segment));
  return r;
}

std::string_view JSONTypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    case json::value_t::binary:
      return "binary data";
    default:
      return "a number";
  }
}

ReadResult Want(std::string_view want, const json& got) {
  return ReadError{fmt::format("want {}, got {}", want, JSONTypeName(got)), {}, {}};
}

class Reader {
 public:
  explicit Reader(const std::shared_ptr<const void>& document) : document_(document) {}

  // Fills out, which must point at the C++ type that t describes. A JSON null leaves plain values,
  // lists, maps and table-read records as they were, but clears bytes and resets optionals. A
  // failure stops the walk, and what was filled before it stays.
  ReadResult Value(const json& v, const Type& t, void* out) const {
    switch (t.kind()) {
      case Kind::String:
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) return Want("a string", v);
        *static_cast<std::string*>(out) = v.get_ref<const std::string&>();
        return std::nullopt;
      case Kind::Boolean:
        if (v.is_null()) return std::nullopt;
        if (!v.is_boolean()) return Want("a boolean", v);
        *static_cast<bool*>(out) = v.get<bool>();
        return std::nullopt;
      case Kind::Int32:
        return Int32(v, *static_cast<std::int32_t*>(out));
      case Kind::Number:
        if (v.is_null()) return std::nullopt;
        if (!v.is_number()) return Want("a number", v);
        *static_cast<double*>(out) = v.get<double>();
        return std::nullopt;
      case Kind::Bytes: {
        auto& bytes = *static_cast<Bytes*>(out);
        if (v.is_null()) {
          bytes.clear();
          return std::nullopt;
        }
        if (!v.is_string()) return Want("a base64 string", v);
        auto decoded = DecodeBase64(v.get_ref<const std::string&>());
        if (!decoded) return ReadError{decoded.error().message(), {}, {}};
        bytes = std::move(*decoded);
        return std::nullopt;
      }
      case Kind::DateTime: {
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) return Want("a date-time string", v);
        auto parsed = DateTime::Parse(v.get_ref<const std::string&>());
        if (!parsed) return ReadError{parsed.error().message(), {}, {}};
        *static_cast<DateTime*>(out) = *parsed;
        return std::nullopt;
      }
      // No null check: a null is captured as a value, so IsNull() is true and empty() is false.
      case Kind::Raw:
        *static_cast<RawJSON*>(out) = Capture(v);
        return std::nullopt;
      case Kind::Enum:
        if (v.is_null()) return std::nullopt;
        if (!v.is_string()) return Want("a string", v);
        // Any text is stored here; the list from Allowed() is not consulted while reading.
        static_cast<const EnumType&>(t).SetText(out, v.get_ref<const std::string&>());
        return std::nullopt;
      case Kind::Record: {
        const auto& r = static_cast<const RecordType&>(t);
        if (r.HasCustomJSON()) return Own(r.ReadCustom(Capture(v), out));
        return Record(v, r.Fields(), out);
      }
      case Kind::Custom:
        return Own(static_cast<const CustomType&>(t).Read(Capture(v), out));
      case Kind::Optional: {
        const auto& o = static_cast<const OptionalType&>(t);
        if (v.is_null()) {
          o.Reset(out);
          return std::nullopt;
        }
        // Emplace comes first, so the inner read starts from a fresh value and never merges with
        // what the optional held.
        return Value(v, o.inner(), o.Emplace(out));
      }
      case Kind::List: {
        if (v.is_null()) return std::nullopt;
        if (!v.is_array()) return Want("an array", v);
        const auto& l = static_cast<const ListKindType&>(t);
        l.Clear(out);
        size_t i = 0;
        for (const json& item : v) {
          // The new element is filled before the next Append, which may move the list's storage. A
          // null item keeps its default: [null, "a"] read as texts gives "" and "a".
          if (auto r = Value(item, l.element(), l.Append(out)))
            return Within(std::move(r), fmt::format("[{}]", i));
          ++i;
        }
        return std::nullopt;
      }
      case Kind::Map: {
        if (v.is_null()) return std::nullopt;
        if (!v.is_object()) return Want("an object", v);
        const auto& m = static_cast<const MapType&>(t);
        m.Clear(out);
        for (const auto& [key, item] : v.items()) {
          if (auto r = Value(item, m.value(), m.Insert(out, key))) {
            return Within(std::move(r), fmt::format("[{}]", QuoteText(key)));
          }
        }
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Each field from the member of its exact key, else from one that matches it without regard to case.
  ReadResult Record(const json& v, const Table& table, void* record) const {
    if (v.is_null()) return std::nullopt;
    if (!v.is_object()) return Want(fmt::format("an object for {}", table.name()), v);
    const auto& members = v.get_ref<const json::object_t&>();
    size_t exact = 0;
    for (const Field& field : table.fields()) {
      const auto it = members.find(field.key());
      if (it == members.end()) continue;
      ++exact;
      if (auto r = Value(it->second, field.type(), field.In(record))) {
        return Within(std::move(r), "." + std::string(field.key()));
      }
    }
    // With every member matched, the case-blind pass has nothing to add. For fields name and id,
    // the members name and ID leave exact at 1 of 2, and the second pass fills id from ID.
    if (exact == members.size()) return std::nullopt;
    for (const Field& field : table.fields()) {
      if (members.find(field.key()) != members.end()) continue;
      // Members are sorted by bytes, so among several spellings the first wins: ID before Id. A
      // member that matches no field is ignored without an error.
      for (const auto& [key, item] : members) {
        if (!sdk::EqualFold(key, field.key())) continue;
        if (auto r = Value(item, field.type(), field.In(record))) return Within(std::move(r), "." + key);
        break;
      }
    }
    return std::nullopt;
  }

  RawJSON Capture(const json& v) const {
    // The pointer is to v but the ownership is of the whole document, so v must lie inside
    // document_, and one small captured value keeps all of it in memory.
    return RawJSONAccess::Make(std::shared_ptr<const void>(document_, &v));
  }

 private:
  static ReadResult Int32(const json& v, std::int32_t& out) {
    if (v.is_null()) return std::nullopt;
    // Unsigned is tested first because is_number_integer() also accepts unsigned values, and one
    // above INT64_MAX would not fit the int64 below. 2147483647 passes here, 2147483648 does not.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(INT32_MAX)) return OutOfRange(v);
      out = static_cast<std::int32_t>(u);
      return std::nullopt;
    }
    if (v.is_number_integer()) {
      const auto i = v.get<std::int64_t>();
      if (i < INT32_MIN || i > INT32_MAX) return OutOfRange(v);
      out = static_cast<std::int32_t>(i);
      return std::nullopt;
    }
    // A number written with a fraction or exponent is refused even when whole: 1.0 gives "want a
    // 32-bit integer, got 1.0".
    if (v.is_number_float()) return OutOfRange(v);
    return Want("a 32-bit integer", v);
  }

  static ReadResult OutOfRange(const json& v) {
    return ReadError{fmt::format("want a 32-bit integer, got {}", v.dump()), {}, {}};
  }

  static ReadResult Own(sdk::Status s) {
    if (s) return std::nullopt;
    return ReadError{{}, {}, s.error()};
  }

  // A reference, so the shared pointer given to the constructor must outlive the reader.
  const std::shared_ptr<const void>& document_;
};

// Joins the segments from the outermost in and drops a leading dot, giving items[1].labels["app"].
// A failure at the top value has no path and gets the shorter message. A type's own error is
// returned without prefix or path.
sdk::Status Finish(ReadResult r) {
  if (!r) return {};
  if (r->own) return sdk::Fail(*r->own);
  std::string where;
  for (auto it = r->path.rbegin(); it != r->path.rend(); ++it) where += *it;
  if (where.starts_with('.')) where.erase(0, 1);
  if (where.empty()) return sdk::Fail("json: " + r->text);
  return sdk::Fail(fmt::format("json: at {}: {}", where, r->text));
}

sdk::Error EndOfInputError() { return sdk::Error("json: unexpected end of input").With(EndOfInput{}); }

// The parser's message without its exception tag ("[json.exception.parse_error.101] ").
std::string ParserMessage(const std::exception& e) { return "json: " + sdk::SafeParseErrorText(e.what()); }

}  // namespace

sdk::Status Read(std::string_view text, const Type& type, void* value) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return sdk::Fail(EndOfInputError());
  std::shared_ptr<const void> document;
  try {
    document = std::make_shared<const json>(json::parse(text));
  } catch (const json::exception& e) {
    return sdk::Fail(ParserMessage(e));
  }
  const Reader reader(document);
  return Finish(reader.Value(*static_cast<const json*>(document.get()), type, value));
}

sdk::Status Read(const RawJSON& raw, const Type& type, void* value) {
  if (raw.empty()) return sdk::Fail(EndOfInputError());
  // The pointer in raw aims at one value but owns the document around it, so values captured
  // during this read share that document without another parse.
  const Reader reader(RawJSONAccess::Document(raw));
  return Finish(reader.Value(RawJSONAccess::Node(raw), type, value));
}

// Goes straight to the field table, even for a type with CustomJSON. Such a type's reader can call
// this for its plain fields, where Read would call that reader again.
sdk::Status ReadFields(const RawJSON& raw, const Table& table, void* record) {
  if (raw.empty()) return sdk::Fail(EndOfInputError());
  const Reader reader(RawJSONAccess::Document(raw));
  return Finish(reader.Record(RawJSONAccess::Node(raw), table, record));
}

}  // namespace engine
}  // namespace sdk::openapi
