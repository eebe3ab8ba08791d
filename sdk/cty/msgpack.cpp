/*
 * Converts values to and from msgpack. Decoding first unpacks the whole buffer into a tree of
 * msgpack objects, then the shared Decoder walks the wanted type and asks MsgpackReader about each
 * node. Encoding runs the shared Encoder, which drives MsgpackWriter to append to a single buffer.
 * The refinements of an unknown value are a msgpack document of their own inside an extension
 * payload, so both directions unpack or pack a second time for them.
 */
#include "sdk/cty/msgpack.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <msgpack.hpp>

#include "sdk/cty/codec_error.h"
#include "sdk/cty/decoder.h"
#include "sdk/cty/encoder.h"

namespace sdk::cty {

namespace {

constexpr int8_t kUnknownExt = 0;
// Marks an unknown whose payload holds a refinement map; the plain form above carries one zero
// byte instead.
constexpr int8_t kRefinedUnknownExt = 12;
// The host refuses refinement payloads longer than this.
constexpr size_t kMaxRefinementBytes = 1024;
// Types nest only as deeply as schemas do; deeper input is refused before it can exhaust the stack.
constexpr size_t kMaxDepth = 256;

// These numbers are the map keys on the wire, written by PackUnknown and read by
// DecodeRefinements, so renumbering them breaks the exchange with the other side.
enum RefinementKey : uint64_t {
  kNullness = 1,
  kStringPrefix = 2,
  kNumberLower = 3,
  kNumberUpper = 4,
  kLengthLower = 5,
  kLengthUpper = 6,
};

const char* Describe(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      return "null";
    case msgpack::type::BOOLEAN:
      return "bool";
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
      return "integer";
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return "float";
    case msgpack::type::STR:
      return "string";
    case msgpack::type::BIN:
      return "binary";
    case msgpack::type::ARRAY:
      return "array";
    case msgpack::type::MAP:
      return "map";
    case msgpack::type::EXT:
      return "extension";
  }
  return "unknown msgpack type";
}

// Parses the whole buffer as exactly one msgpack object, with container sizes bounded by the input length.
Result<msgpack::object_handle> Unpack(std::string_view bytes) {
  if (bytes.empty()) return Fail("empty input");
  size_t offset = 0;
  size_t n = bytes.size();
  // Every element takes at least one byte, so no valid count exceeds n. A 10-byte input whose
  // header claims a million elements is refused instead of having room reserved for it.
  msgpack::unpack_limit limit(n, n, n, n, n, kMaxDepth);
  // The library reports malformed or truncated input by throwing; the catch below turns that into
  // an Error.
  try {
    // Answering true makes strings, binaries and extension payloads point into `bytes` instead of
    // being copied, so the input must outlive the returned handle.
    auto reference = [](msgpack::type::object_type, size_t, void*) { return true; };
    msgpack::object_handle h = msgpack::unpack(bytes.data(), n, offset, reference, nullptr, limit);
    // The library stops after the first object and leaves its end in `offset`; without this test
    // trailing bytes would go unnoticed.
    if (offset != n) return Fail(fmt::format("{} unexpected bytes after the value", n - offset));
    return h;
  } catch (const std::exception& e) {
    return Fail(fmt::format("malformed msgpack: {}", e.what()));
  }
}

// Callers check for STR or BIN first, since any other type would be read through the wrong union
// member. The view points into the unpacked input.
std::string_view StrOf(const msgpack::object& o) {
  if (o.type == msgpack::type::STR) return {o.via.str.ptr, o.via.str.size};
  return {o.via.bin.ptr, o.via.bin.size};
}

Result<Number> DecodeNumber(const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::POSITIVE_INTEGER:
      return Number::FromUint(o.via.u64);
    // The library files signed encodings of zero or more under POSITIVE_INTEGER, so this case sees
    // just values below zero.
    case msgpack::type::NEGATIVE_INTEGER:
      return Number::FromInt(o.via.i64);
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      // The library widens FLOAT32 to double on unpacking, so f64 is right for both widths.
      return Number::FromDouble(o.via.f64);
    // Decimal text carries numbers that fit neither an int64 nor an exact double; PackNumber
    // writes the same form.
    case msgpack::type::STR: {
      auto n = Number::Parse(StrOf(o));
      if (!n) return Fail("a number is required: " + n.error().message());
      return n;
    }
    default:
      return Fail(fmt::format("a number is required, got {}", Describe(o)));
  }
}

// For example, [5, true] on a lower bound admits 5 itself, while [5, false] starts above it.
Result<Refinements::Bound> DecodeBound(const msgpack::object& o) {
  if (o.type != msgpack::type::ARRAY || o.via.array.size != 2 ||
      o.via.array.ptr[1].type != msgpack::type::BOOLEAN) {
    return Fail("a number bound must be [number, inclusive]");
  }
  auto n = DecodeNumber(o.via.array.ptr[0]);
  if (!n) return std::unexpected(n.error());
  return Refinements::Bound{*std::move(n), o.via.array.ptr[1].via.boolean};
}

Result<int64_t> DecodeLength(const msgpack::object& o) {
  // The unsigned value is compared before the cast, because anything above the int64 maximum would
  // turn negative.
  if (o.type != msgpack::type::POSITIVE_INTEGER ||
      o.via.u64 > uint64_t(std::numeric_limits<int64_t>::max())) {
    return Fail("a length bound must be a non-negative integer");
  }
  return static_cast<int64_t>(o.via.u64);
}

// Keys the decoder does not know, and keys that do not apply to the type, are ignored.
Result<Refinements> DecodeRefinements(const msgpack::object& o, const Type& t) {
  if (o.type != msgpack::type::MAP) return Fail("a map is required");
  Refinements r;
  bool collection = t.IsCollection();
  for (uint32_t i = 0; i < o.via.map.size; ++i) {
    const auto& kv = o.via.map.ptr[i];
    if (kv.key.type != msgpack::type::POSITIVE_INTEGER) continue;
    switch (kv.key.via.u64) {
      case kNullness:
        if (kv.val.type != msgpack::type::BOOLEAN) return Fail("nullness must be a bool");
        // The wire flag says whether the value may be null, the field says the opposite: key 1
        // with false sets not_null.
        r.not_null = !kv.val.via.boolean;
        break;
      case kStringPrefix:
        if (kv.val.type != msgpack::type::STR) return Fail("a string prefix must be a string");
        if (t.kind() == Kind::String) r.string_prefix = std::string(StrOf(kv.val));
        break;
      case kNumberLower:
      case kNumberUpper: {
        // The bound is decoded before the type is looked at, so a malformed one is an error even
        // where it would be ignored. Lengths below work the same way.
        auto b = DecodeBound(kv.val);
        if (!b) return std::unexpected(b.error());
        if (t.kind() != Kind::Number) break;
        (kv.key.via.u64 == kNumberLower ? r.number_lower : r.number_upper) = *std::move(b);
        break;
      }
      case kLengthLower:
      case kLengthUpper: {
        auto n = DecodeLength(kv.val);
        if (!n) return std::unexpected(n.error());
        if (!collection) break;
        (kv.key.via.u64 == kLengthLower ? r.length_lower : r.length_upper) = *n;
        break;
      }
      default:
        break;
    }
  }
  return r;
}

// Answers the decoder's questions about unpacked msgpack objects.
struct MsgpackReader {
  using Node = msgpack::object;
  // EncodeObject writes null attributes too, so an absent one is an error here.
  static constexpr bool kMissingAttributesAreNull = false;
  static bool DropsUnknownAttributes() { return false; }

  static bool IsNull(const Node& o) { return o.type == msgpack::type::NIL; }
  // Any extension value stands for an unknown.
  static bool IsUnknown(const Node& o) { return o.type == msgpack::type::EXT; }

  static Result<Value> Unknown(const Node& o, const Type& t) {
    const auto& ext = o.via.ext;
    // Payloads of zero or one byte carry nothing, whatever the extension type.
    if (ext.size <= 1) return UnknownVal(t);
    if (ext.type() != kRefinedUnknownExt)
      return Fail(fmt::format("unsupported msgpack extension type {}", ext.type()));
    if (ext.size > kMaxRefinementBytes) return Fail("unknown value refinements too long");
    // Refinements on a dynamic unknown are dropped without being parsed.
    if (t.kind() == Kind::Dynamic) return UnknownVal(t);
    // The handle lives until this function returns; DecodeRefinements copies the prefix text into
    // its own string, so the result keeps no view of the payload.
    auto payload = Unpack({ext.data(), ext.size});
    if (!payload) return Fail("invalid unknown value refinements: " + payload.error().message());
    auto r = DecodeRefinements(payload->get(), t);
    if (!r) return Fail("invalid unknown value refinements: " + r.error().message());
    return UnknownVal(t, *std::move(r));
  }

  static Result<Value> String(const Node& o) {
    if (o.type != msgpack::type::STR && o.type != msgpack::type::BIN) return Wrong(o, "a string");
    return StringVal(std::string(StrOf(o)));
  }
  static Result<Value> Number(const Node& o) {
    auto n = DecodeNumber(o);
    if (!n) return std::unexpected(n.error());
    return NumberVal(*std::move(n));
  }
  static Result<Value> Bool(const Node& o) {
    if (o.type != msgpack::type::BOOLEAN) return Wrong(o, "a bool");
    return BoolVal(o.via.boolean);
  }

  // [type JSON as bin (or str), value]
  static Result<std::pair<Type, const Node*>> Dynamic(const Node& o) {
    if (o.type != msgpack::type::ARRAY || o.via.array.size != 2 ||
        (o.via.array.ptr[0].type != msgpack::type::BIN && o.via.array.ptr[0].type != msgpack::type::STR)) {
      return Wrong(o, "a dynamic value ([type, value])");
    }
    auto type = TypeFromJson(StrOf(o.via.array.ptr[0]));
    if (!type) return std::unexpected(type.error());
    // The node pointer refers into the unpacked tree and holds as long as the handle in
    // DecodeMsgpack does.
    return std::pair<Type, const Node*>(*std::move(type), &o.via.array.ptr[1]);
  }

  static bool IsArray(const Node& o) { return o.type == msgpack::type::ARRAY; }
  static size_t ArraySize(const Node& o) { return o.via.array.size; }
  static const Node& ArrayItem(const Node& o, size_t i) { return o.via.array.ptr[i]; }
  static bool IsMap(const Node& o) { return o.type == msgpack::type::MAP; }
  static size_t MapSize(const Node& o) { return o.via.map.size; }
  static const Node& MapValue(const Node& o, size_t i) { return o.via.map.ptr[i].val; }
  static Result<std::string_view> MapKey(const Node& o, size_t i) {
    const Node& key = o.via.map.ptr[i].key;
    if (key.type != msgpack::type::STR) return Wrong(key, "a string key");
    return StrOf(key);
  }
  // The qualified name is needed because this member hides the free function; unqualified, it
  // would call itself.
  static const char* Describe(const Node& o) { return cty::Describe(o); }

  static std::unexpected<Error> Wrong(const Node& o, std::string_view wanted) {
    return Fail(fmt::format("{} is required, got {}", wanted, cty::Describe(o)));
  }
};

using Packer = msgpack::packer<msgpack::sbuffer>;

void PackString(Packer& p, std::string_view s) {
  p.pack_str(static_cast<uint32_t>(s.size()));
  p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
}

// Tries the forms in order: int64, infinity as a double, a fraction that a double holds exactly,
// then decimal text. So 5 goes out as an integer, 0.5 as a double, and 0.1, which has no exact
// binary form, as the string "0.1". Integers beyond int64 skip the double and become text.
void PackNumber(Packer& p, const Number& n) {
  if (auto i = n.ToInt64()) {
    p.pack_int64(*i);
  } else if (n.IsInfinite()) {
    p.pack_double(n.ToDouble());
  } else if (auto d = n.IsInteger() ? std::nullopt : n.ExactDouble()) {
    p.pack_double(*d);
  } else {
    PackString(p, n.ToString());
  }
}

// A msgpack map states its size before its entries, so the refinements are counted first and
// written afterwards. Both passes must use the same conditions, or the header would disagree with
// the content.
void PackUnknown(Packer& p, const Refinements& r, const Type& t) {
  msgpack::sbuffer payload;
  Packer pp(payload);
  uint32_t count = 0;
  bool is_string = t.kind() == Kind::String, is_number = t.kind() == Kind::Number,
       collection = t.IsCollection();
  count += r.not_null;
  count += is_string && r.string_prefix.has_value();
  count += is_number && r.number_lower.has_value();
  count += is_number && r.number_upper.has_value();
  count += collection && r.length_lower.has_value();
  count += collection && r.length_upper.has_value();
  if (count == 0) {
    // The reader treats a payload of at most one byte as an unknown without refinements.
    p.pack_ext(1, kUnknownExt);
    p.pack_ext_body("\0", 1);
    return;
  }
  pp.pack_map(count);
  if (r.not_null) pp.pack_uint8(kNullness).pack_false();
  if (is_string && r.string_prefix) {
    pp.pack_uint8(kStringPrefix);
    PackString(pp, *r.string_prefix);
  }
  // Skips an absent bound or a type other than number, matching the two number lines of the count.
  auto bound = [&](RefinementKey key, const std::optional<Refinements::Bound>& b) {
    if (!is_number || !b) return;
    pp.pack_uint8(key).pack_array(2);
    PackNumber(pp, b->value);
    b->inclusive ? pp.pack_true() : pp.pack_false();
  };
  bound(kNumberLower, r.number_lower);
  bound(kNumberUpper, r.number_upper);
  // A non-negative length is packed as a positive integer, the one form DecodeLength accepts.
  if (collection && r.length_lower) pp.pack_uint8(kLengthLower).pack_int64(*r.length_lower);
  if (collection && r.length_upper) pp.pack_uint8(kLengthUpper).pack_int64(*r.length_upper);
  // The extension header needs the payload's length, which is why the map was built in a separate
  // buffer.
  p.pack_ext(payload.size(), kRefinedUnknownExt);
  p.pack_ext_body(payload.data(), static_cast<uint32_t>(payload.size()));
}

// Writes the host's msgpack forms.
class MsgpackWriter {
 public:
  explicit MsgpackWriter(Packer& p) : p_(p) {}
  Status Null() {
    p_.pack_nil();
    return {};
  }
  Status Unknown(const Refinements& r, const Type& t) {
    PackUnknown(p_, r, t);
    return {};
  }
  Status String(std::string_view s) {
    PackString(p_, s);
    return {};
  }
  // Inside this class plain Number names the method, hence the qualified type.
  Status Number(const cty::Number& n) {
    PackNumber(p_, n);
    return {};
  }
  Status Bool(bool b) {
    b ? p_.pack_true() : p_.pack_false();
    return {};
  }
  void BeginArray(size_t n) { p_.pack_array(static_cast<uint32_t>(n)); }
  // Containers are prefixed with their length, so msgpack needs no separators or closing marks and
  // these hooks stay empty.
  void Element(size_t) {}
  void EndArray() {}
  void BeginMap(size_t n) { p_.pack_map(static_cast<uint32_t>(n)); }
  void Key(std::string_view k, size_t) { PackString(p_, k); }
  void EndMap() {}
  // Opens a two-element array and fills the first slot with the type; the value the Encoder writes
  // next becomes the second. MsgpackReader::Dynamic reads this pair back.
  void BeginDynamic(const std::string& type_json) {
    p_.pack_array(2);
    p_.pack_bin(static_cast<uint32_t>(type_json.size()));
    p_.pack_bin_body(type_json.data(), static_cast<uint32_t>(type_json.size()));
  }
  void EndDynamic(const std::string&) {}

 private:
  Packer& p_;
};

}  // namespace

Result<Value> DecodeMsgpack(std::string_view bytes, const Type& type) {
  // The handle owns the tree that the walk reads, so it has to stay alive until Decode returns.
  auto h = Unpack(bytes);
  if (!h) return std::unexpected(h.error());
  MsgpackReader reader;
  return internal::Decoder<MsgpackReader>(reader).Decode(h->get(), type);
}

Result<std::string> EncodeMsgpack(const Value& value, const Type& type) {
  msgpack::sbuffer buffer;
  Packer p(buffer);
  MsgpackWriter w(p);
  // On failure the buffer may hold half a value; it is discarded and just the error is returned.
  if (auto s = internal::Encoder<MsgpackWriter>(w).Encode(value, type); !s) return std::unexpected(s.error());
  return std::string(buffer.data(), buffer.size());
}

}  // namespace sdk::cty
