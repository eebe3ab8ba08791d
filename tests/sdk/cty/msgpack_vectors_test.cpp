// The host's msgpack forms, byte for byte, in both directions; then the inputs a decoder must refuse.
#include <gtest/gtest.h>

#include "sdk/cty/msgpack.h"
#include "sdk/cty/path.h"
#include "tests/sdk/cty/hex.h"

namespace {

using namespace sdk::cty;
using testing_hex::Bytes;
using testing_hex::Hex;

// The parse result is dereferenced unchecked, so the text must be a valid number.
Number Num(std::string_view text) { return *Number::Parse(text); }
Value NumV(std::string_view text) { return NumberVal(Num(text)); }
// Starts from a binary double instead of decimal text. For 1.5 both routes would give the same
// number, but Dbl(0.1) is the double nearest 0.1 and differs from NumV("0.1").
Value Dbl(double d) { return NumberVal(*Number::FromDouble(d)); }

Refinements NotNull() {
  Refinements r;
  r.not_null = true;
  return r;
}

// One row read in both directions: the bytes in hex must decode to value, and value must encode to
// exactly those bytes. The type is needed both ways, because c0 alone stands for a null of
// whatever type is asked for.
struct Vector {
  std::string name;
  Type type;
  std::string hex;
  Value value;
};

std::string StringHex(std::string_view s) { return Hex(s); }

Type RuleType() { return Type::Object({{"path", Type::String()}, {"weight", Type::Number()}}); }
Type ResourceType() {
  return Type::Object({{"id", Type::String()},
                       {"labels", Type::Map(Type::String())},
                       {"name", Type::String()},
                       {"rule", Type::List(RuleType())},
                       {"size", Type::Number()}});
}
// The labels and size attributes are null in every resource built here, yet null attributes are
// still encoded. That is why the byte strings open with 85, a map of five entries, whatever id and
// weight are.
Value Resource(Value id, Value weight) {
  return ObjectVal(
      ResourceType(),
      {{"id", id},
       {"labels", NullVal(Type::Map(Type::String()))},
       {"name", StringVal("web")},
       {"rule", ListVal(RuleType(), {ObjectVal(RuleType(), {{"path", StringVal("/")}, {"weight", weight}})})},
       {"size", NullVal(Type::Number())}});
}

// Rows with a dynamic type wrap the value in a two-element array: the type as JSON in a binary
// field, then the value. For a string that is 92, c4 08 and the eight bytes of "string" with its
// quotes. A null or unknown whose type is known keeps the wrapper, while one without a known type
// is written bare as c0 or d4 00 00.
std::vector<Vector> HostVectors() {
  const Type S = Type::String(), N = Type::Number(), B = Type::Bool(), D = Type::Dynamic();
  // This one leaves not_null unset, so its payload is a map of one entry (81) holding only the
  // prefix. The sets built from NotNull() have two entries (82), the first being key 01 with
  // false.
  Refinements prefix_a;
  prefix_a.string_prefix = "a";
  Refinements not_null_ab = NotNull();
  not_null_ab.string_prefix = "ab";
  Refinements non_negative = NotNull();
  // The flag makes the bound inclusive. It follows the number in the payload, so "at least 0" is
  // written as 92 00 c3 under key 03.
  non_negative.number_lower = Refinements::Bound{Num("0"), true};
  Refinements non_empty = NotNull();
  non_empty.length_lower = 1;
  // This text has 64 characters, more than the 31 that fit a one-byte string header, so its row
  // starts with d9 40.
  const std::string long_decimal = "3.14159265358979323846264338327950288419716939937510582097494459";
  const Type object = Type::Object({{"name", S}, {"port", N}});
  // Integers take the smallest form that holds them: 127 is the single byte 7f, 128 needs cc 80
  // and 256 needs cd 01 00; below zero, -32 is e0 and -33 is d0 df. Numbers that a double holds
  // exactly, such as 1.5, are written as cb and eight bytes. The rest become decimal strings: 0.1
  // from text is a3 30 2e 31, and 2^64, one past the largest unsigned 64-bit integer, is a string
  // of 20 digits.
  return {
      {"null string", S, "c0", NullVal(S)},
      {"null list", Type::List(S), "c0", NullVal(Type::List(S))},
      {"null map", Type::Map(S), "c0", NullVal(Type::Map(S))},
      {"true", B, "c3", BoolVal(true)},
      {"false", B, "c2", BoolVal(false)},
      {"hello", S, "a5 68 65 6c 6c 6f", StringVal("hello")},
      {"empty string", S, "a0", StringVal("")},
      {"32-byte string", S, "d9 20" + StringHex(std::string(32, 'x')), StringVal(std::string(32, 'x'))},
      {"0", N, "00", IntVal(0)},
      {"42", N, "2a", IntVal(42)},
      {"127", N, "7f", IntVal(127)},
      {"128", N, "cc 80", IntVal(128)},
      {"255", N, "cc ff", IntVal(255)},
      {"256", N, "cd 01 00", IntVal(256)},
      {"8080", N, "cd 1f 90", IntVal(8080)},
      {"65536", N, "ce 00 01 00 00", IntVal(65536)},
      {"5000000000", N, "cf 00 00 00 01 2a 05 f2 00", IntVal(5000000000)},
      {"-1", N, "ff", IntVal(-1)},
      {"-32", N, "e0", IntVal(-32)},
      {"-33", N, "d0 df", IntVal(-33)},
      {"-200", N, "d1 ff 38", IntVal(-200)},
      {"-40000", N, "d2 ff ff 63 c0", IntVal(-40000)},
      {"1.5", N, "cb 3f f8 00 00 00 00 00 00", NumV("1.5")},
      {"0.1 from config", N, "a3 30 2e 31", NumV("0.1")},
      {"double nearest 0.1", N, "cb 3f b9 99 99 99 99 99 9a", Dbl(0.1)},
      {"2^64", N, "b4" + StringHex("18446744073709551616"), NumV("18446744073709551616")},
      {"long decimal", N, "d9 40" + StringHex(long_decimal), NumV(long_decimal)},
      {"+inf", N, "cb 7f f0 00 00 00 00 00 00", NumberVal(Number::Infinity(false))},
      {"-inf", N, "cb ff f0 00 00 00 00 00 00", NumberVal(Number::Infinity(true))},
      {"unknown", S, "d4 00 00", UnknownVal(S)},
      {"unknown not null", N, "c7 03 0c 81 01 c2", UnknownVal(N, NotNull())},
      {"unknown string prefix a", S, "d6 0c 81 02 a1 61", UnknownVal(S, prefix_a)},
      {"unknown string not null prefix ab", S, "c7 07 0c 82 01 c2 02 a2 61 62", UnknownVal(S, not_null_ab)},
      {"unknown number >= 0", N, "c7 07 0c 82 01 c2 03 92 00 c3", UnknownVal(N, non_negative)},
      {"unknown list length >= 1", Type::List(S), "c7 05 0c 82 01 c2 05 01",
       UnknownVal(Type::List(S), non_empty)},
      {"list", Type::List(S), "92 a1 61 a1 62", ListVal(S, {StringVal("a"), StringVal("b")})},
      {"empty list", Type::List(S), "90", ListVal(S, {})},
      {"empty map", Type::Map(S), "80", MapVal(S, {})},
      {"list with unknown", Type::List(S), "92 a1 61 d4 00 00", ListVal(S, {StringVal("a"), UnknownVal(S)})},
      {"set", Type::Set(S), "92 a1 61 a1 62", SetVal(S, {StringVal("a"), StringVal("b")})},
      {"map", Type::Map(S), "81 a3 65 6e 76 a4 70 72 6f 64", MapVal(S, {{"env", StringVal("prod")}})},
      {"map with unknown", Type::Map(S), "81 a3 65 6e 76 d4 00 00", MapVal(S, {{"env", UnknownVal(S)}})},
      {"object", object, "82 a4 6e 61 6d 65 a3 77 65 62 a4 70 6f 72 74 cd 1f 90",
       ObjectVal(object, {{"name", StringVal("web")}, {"port", IntVal(8080)}})},
      {"object with unknown", object, "82 a4 6e 61 6d 65 d4 00 00 a4 70 6f 72 74 c0",
       ObjectVal(object, {{"name", UnknownVal(S)}, {"port", NullVal(N)}})},
      {"tuple", Type::Tuple({S, N, B}), "93 a1 61 01 c3",
       TupleVal({StringVal("a"), IntVal(1), BoolVal(true)})},
      {"dynamic string", D, "92 c4 08 22 73 74 72 69 6e 67 22 a2 68 69", StringVal("hi")},
      {"dynamic list", D, "92 c4 11" + StringHex("[\"list\",\"number\"]") + "92 01 02",
       ListVal(N, {IntVal(1), IntVal(2)})},
      {"dynamic unknown string", D, "92 c4 08 22 73 74 72 69 6e 67 22 d4 00 00", UnknownVal(S)},
      {"dynamic null string", D, "92 c4 08 22 73 74 72 69 6e 67 22 c0", NullVal(S)},
      {"dynamic null", D, "c0", NullVal(D)},
      {"dynamic unknown", D, "d4 00 00", UnknownVal(D)},
      {"resource config", ResourceType(),
       "85 a2 69 64 c0 a6 6c 61 62 65 6c 73 c0 a4 6e 61 6d 65 a3 77 65 62 a4 72 75 6c 65 91 82 a4 70 61 74 "
       "68 a1 2f "
       "a6 77 65 69 67 68 74 c0 a4 73 69 7a 65 c0",
       Resource(NullVal(S), NullVal(N))},
      {"resource planned on create", ResourceType(),
       "85 a2 69 64 d4 00 00 a6 6c 61 62 65 6c 73 c0 a4 6e 61 6d 65 a3 77 65 62 a4 72 75 6c 65 91 82 a4 70 "
       "61 74 68 "
       "a1 2f a6 77 65 69 67 68 74 d4 00 00 a4 73 69 7a 65 c0",
       Resource(UnknownVal(S), UnknownVal(N))},
      {"resource after apply", ResourceType(),
       "85 a2 69 64 a3 72 2d 31 a6 6c 61 62 65 6c 73 c0 a4 6e 61 6d 65 a3 77 65 62 a4 72 75 6c 65 91 82 a4 "
       "70 61 74 "
       "68 a1 2f a6 77 65 69 67 68 74 0a a4 73 69 7a 65 c0",
       Resource(StringVal("r-1"), IntVal(10))},
      {"resource prior on create", ResourceType(), "c0", NullVal(ResourceType())},
  };
}

TEST(MsgpackVectors, DecodeAndEncodeExactly) {
  for (const auto& v : HostVectors()) {
    // Names the failing row in the test output, since all rows share the same checks.
    SCOPED_TRACE(v.name);
    auto decoded = DecodeMsgpack(Bytes(v.hex), v.type);
    // An ASSERT, because the next line dereferences the result; a row that fails to decode
    // therefore ends the whole test.
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    EXPECT_EQ(*decoded, v.value);
    auto encoded = EncodeMsgpack(v.value, v.type);
    ASSERT_TRUE(encoded.has_value()) << encoded.error().message();
    // The expected hex goes through Bytes and back to even out its spacing: rows such as "d9 20" +
    // StringHex(...) join the two parts without a space. Comparing text rather than raw bytes also
    // keeps a mismatch readable.
    EXPECT_EQ(Hex(*encoded), Hex(Bytes(v.hex)));
  }
}

// Decoding must not round the decimal string to a double, nor shorten the double to 0.1. The
// double nearest 0.1 is slightly larger than 0.1, so the two inputs are different numbers and must
// compare unequal.
TEST(MsgpackVectors, ConfigDecimalDiffersFromNearestDouble) {
  EXPECT_NE(*DecodeMsgpack(Bytes("a3 30 2e 31"), Type::Number()),
            *DecodeMsgpack(Bytes("cb 3f b9 99 99 99 99 99 9a"), Type::Number()));
}

// Forms the host does not write but a decoder must accept; they re-encode in the smallest form.
TEST(MsgpackVectors, AcceptsEveryWidth) {
  struct Case {
    std::string hex;
    Type type;
    Value value;
  };
  const Type S = Type::String(), N = Type::Number();
  // The row starting cf 80 holds 2^63, one above the largest signed 64-bit integer, and must not
  // turn negative. In the row with key 63 only that entry is dropped; the not-null entry before it
  // still counts.
  Case cases[] = {
      {"d9 05 68 65 6c 6c 6f", S, StringVal("hello")},
      {"da 00 01 61", S, StringVal("a")},
      {"db 00 00 00 01 61", S, StringVal("a")},
      {"cd 00 01", N, IntVal(1)},
      {"cf 00 00 00 00 00 00 00 2a", N, IntVal(42)},
      {"d0 2a", N, IntVal(42)},
      {"d3 ff ff ff ff ff ff ff ff", N, IntVal(-1)},
      {"ca 3f c0 00 00", N, NumV("1.5")},
      {"cb 40 24 00 00 00 00 00 00", N, IntVal(10)},  // older hosts sent integers as doubles
      {"cf 80 00 00 00 00 00 00 00", N, NumV("9223372036854775808")},
      {"dc 00 02 a1 61 a1 62", Type::List(S), ListVal(S, {StringVal("a"), StringVal("b")})},
      {"de 00 01 a1 6b a1 76", Type::Map(S), MapVal(S, {{"k", StringVal("v")}})},
      {"d4 05 00", S, UnknownVal(S)},  // the type code of a one-byte payload is ignored
      {"c7 00 07", S, UnknownVal(S)},  // empty payload
      {"c7 05 0c 82 01 c2 63 c3", S, UnknownVal(S, NotNull())},  // unknown refinement keys are skipped
      {"92 a8 22 73 74 72 69 6e 67 22 a2 68 69", Type::Dynamic(), StringVal("hi")},  // type JSON as str
      {"c7 06 0c 81 02 a3 61 62 63", N, UnknownVal(N)},  // a string prefix does not apply to a number
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    auto decoded = DecodeMsgpack(Bytes(c.hex), c.type);
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    // Equality looks at the value, so the width it arrived in leaves no trace: cd 00 01 spends two
    // bytes on 1 and still equals IntVal(1).
    EXPECT_EQ(*decoded, c.value);
  }
}

TEST(MsgpackDecode, RefusesBadInputWithOneErrorNamingThePlace) {
  struct Case {
    std::string name;
    std::string hex;
    Type type;
    std::string message;  // expected error text
  };
  const Type S = Type::String(), N = Type::Number();
  const Type object = Type::Object({{"name", S}, {"port", N}});
  // Each 0x91 opens a one-element array, so the input nests 20000 levels and ends without an
  // innermost element. It has to come back as an ordinary error.
  std::string deep(20000, '\x91');
  // Extension rows complement the accepted ones: a one-byte payload is an unknown under any type
  // code, but with two bytes types 0 and 5 are refused. In d5 0c 01 02 the payload's 01 is already
  // a complete value, which leaves one unexpected byte. The duplicate attribute row has two
  // entries for two attributes, so a count alone would not catch it. The huge array header
  // announces 4294967295 elements and supplies none.
  Case cases[] = {
      {"empty", "", S, "empty input"},
      {"truncated", "92 a1", Type::List(S), "malformed msgpack: insufficient bytes"},
      {"trailing bytes", "c3 c3", Type::Bool(), "1 unexpected bytes after the value"},
      {"wrong kind", "c3", S, "a string is required, got bool"},
      {"wrong kind inside", "82 a4 6e 61 6d 65 c3 a4 70 6f 72 74 00", object,
       "name: a string is required, got bool"},
      {"missing attribute", "81 a4 6e 61 6d 65 a3 77 65 62", object,
       "port: attribute is missing: an object with 2 attributes is required, got 1"},
      {"extra attribute", "83 a4 6e 61 6d 65 a0 a4 70 6f 72 74 00 a1 78 00", object,
       "unsupported attribute \"x\""},
      {"duplicate attribute", "82 a4 6e 61 6d 65 a0 a4 6e 61 6d 65 a0", object,
       "name: attribute given twice"},
      {"nested path",
       "85 a2 69 64 c0 a6 6c 61 62 65 6c 73 c0 a4 6e 61 6d 65 a3 77 65 62 a4 72 75 6c 65 91 82 a4 70 "
       "61 74 68 c3 a6 77 65 69 67 68 74 c0 a4 73 69 7a 65 c0",
       ResourceType(), "rule[0].path: a string is required, got bool"},
      {"map key path", "81 a3 65 6e 76 01", Type::Map(S), "[\"env\"]: a string is required, got integer"},
      {"bad decimal", "a3 61 62 63", N, "a number is required: \"abc\" is not a valid number"},
      {"nan", "cb 7f f8 00 00 00 00 00 00", N, "NaN is not a number"},
      {"tuple length", "92 a1 61 01", Type::Tuple({S, N, Type::Bool()}),
       "a tuple of 3 elements is required, got 2"},
      {"other extension", "d5 05 01 02", S, "unsupported msgpack extension type 5"},
      {"plain unknown with long payload", "d5 00 00 00", S, "unsupported msgpack extension type 0"},
      {"refinements not a map", "d5 0c 01 02", S,
       "invalid unknown value refinements: 1 unexpected bytes after the value"},
      {"dynamic not wrapped", "a2 68 69", Type::Dynamic(),
       "a dynamic value ([type, value]) is required, got string"},
      {"dynamic bad type", "92 c4 03 22 78 22 c0", Type::Dynamic(),
       "invalid type: invalid primitive type name \"x\""},
      {"huge array header", "dd ff ff ff ff", Type::List(S), ""},
      {"deep nesting", testing_hex::Hex(deep), Type::List(Type::Dynamic()), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto decoded = DecodeMsgpack(Bytes(c.hex), c.type);
    ASSERT_FALSE(decoded.has_value());
    // Rows with an empty message leave the wording open and only require the refusal.
    if (!c.message.empty()) {
      EXPECT_EQ(decoded.error().message(), c.message);
    }
  }
  // Index 8 is the "nested path" row, so a row added or removed before it means changing this
  // number. The row is decoded again to look at the error's typed detail, which the loop does not
  // do.
  auto nested = DecodeMsgpack(Bytes(cases[8].hex), ResourceType());
  ASSERT_FALSE(nested.has_value());
  const auto* at = nested.error().Find<PathDetail>();
  ASSERT_NE(at, nullptr);
  // The detail holds the same place as the text "rule[0].path", but as separate steps, so a caller
  // can use it without parsing the message.
  EXPECT_EQ(at->path, Path().Attribute("rule").Index(0).Attribute("path"));
}

TEST(MsgpackEncode, RefusesValuesThatDoNotConform) {
  const Type object = Type::Object({{"name", Type::String()}, {"port", Type::Number()}});
  // The object is built from its values alone, without the target type, so the mismatch only comes
  // to light when EncodeMsgpack compares the two.
  auto missing = EncodeMsgpack(ObjectVal(ValueMap{{"name", StringVal("a")}}), object);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(), "port: attribute is missing");
  // Both required attributes are present here, which leaves x as the only reason to refuse.
  auto extra = EncodeMsgpack(
      ObjectVal(ValueMap{{"name", StringVal("a")}, {"port", IntVal(1)}, {"x", IntVal(1)}}), object);
  ASSERT_FALSE(extra);
  EXPECT_EQ(extra.error().message(), "unsupported attribute \"x\"");
  // The list is declared as holding strings but contains a number. Its declared type matches the
  // target, so the error can only come from checking the element itself, and the message gives its
  // index.
  auto wrong = EncodeMsgpack(ListVal(Type::String(), {IntVal(1)}), Type::List(Type::String()));
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().message(), "[0]: a string is required, got number");
}

}  // namespace
