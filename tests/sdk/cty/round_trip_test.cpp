// Random values of random types survive encode → decode unchanged in both codecs.
#include <gtest/gtest.h>

#include <random>

#include "sdk/cty/json.h"
#include "sdk/cty/msgpack.h"

namespace {

using namespace sdk::cty;

// Draws a random type first and then a value that fits it. All draws come from the one seeded
// engine, so a failing iteration comes back on a rerun of the same build; adding, removing or
// reordering a draw changes the cases after it.
class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  Type RandomType(int depth) {
    // From depth 3 on only picks 0 to 3 remain, which are leaf types, so the recursion ends:
    // containers occur at depths 0, 1 and 2 at most.
    int pick = Below(depth >= 3 ? 4 : 9);
    switch (pick) {
      case 0:
        return Type::String();
      case 1:
        return Type::Number();
      case 2:
        return Type::Bool();
      case 3:
        return Type::Dynamic();
      case 4:
        return Type::List(RandomType(depth + 1));
      case 5:
        return Type::Set(RandomPrimitive());
      case 6:
        return Type::Map(RandomType(depth + 1));
      case 7: {
        AttributeTypes attrs;
        int n = Below(5);
        // Numbered names are distinct, so emplace drops nothing, and n may be 0, which gives an
        // object without attributes.
        for (int i = 0; i < n; ++i) attrs.emplace("attr_" + std::to_string(i), RandomType(depth + 1));
        return Type::Object(std::move(attrs));
      }
      default: {
        std::vector<Type> elems;
        int n = Below(4);
        for (int i = 0; i < n; ++i) elems.push_back(RandomType(depth + 1));
        return Type::Tuple(std::move(elems));
      }
    }
  }

  Value RandomValue(const Type& t, bool allow_unknown) {
    // Nested values pass through here too, so nulls and unknowns turn up at any level. When
    // unknowns are not allowed, a draw of 1 falls through to an ordinary value.
    int special = Below(10);
    if (special == 0) return NullVal(t);
    if (special == 1 && allow_unknown) return UnknownVal(t);
    switch (t.kind()) {
      case Kind::String:
        return StringVal(Strings()[Below(Strings().size())]);
      case Kind::Number:
        return NumberVal(RandomNumber());
      case Kind::Bool:
        return BoolVal(Below(2) == 1);
      case Kind::Dynamic:
        // The value gets a concrete primitive type while the codecs are told only Dynamic, so that
        // type has to be recoverable from the encoded data.
        return RandomValue(RandomPrimitive(), allow_unknown);
      case Kind::List:
      case Kind::Set: {
        std::vector<Value> elems;
        int n = Below(4);
        for (int i = 0; i < n; ++i) elems.push_back(RandomValue(t.ElementType(), allow_unknown));
        return t.kind() == Kind::List ? ListVal(t.ElementType(), std::move(elems))
                                      : SetVal(t.ElementType(), std::move(elems));
      }
      case Kind::Map: {
        ValueMap entries;
        int n = Below(4);
        for (int i = 0; i < n; ++i)
          entries.emplace("k" + std::to_string(i), RandomValue(t.ElementType(), allow_unknown));
        return MapVal(t.ElementType(), std::move(entries));
      }
      case Kind::Object: {
        ValueMap attrs;
        for (const auto& [name, at] : t.Attributes()) attrs.emplace(name, RandomValue(at, allow_unknown));
        return ObjectVal(t, std::move(attrs));
      }
      case Kind::Tuple: {
        std::vector<Value> elems;
        for (const auto& et : t.TupleElements()) elems.push_back(RandomValue(et, allow_unknown));
        return TupleVal(std::move(elems));
      }
    }
    return NullVal(t);
  }

 private:
  std::mt19937 rng_;

  // The distribution includes both ends, hence n - 1: Below(4) gives 0 to 3. n must be at least 1,
  // because 0 would wrap around to the largest size_t.
  int Below(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_)); }
  Type RandomPrimitive() {
    switch (Below(3)) {
      case 0:
        return Type::String();
      case 1:
        return Type::Number();
      default:
        return Type::Bool();
    }
  }
  static const std::vector<std::string>& Strings() {
    // Covers the empty string, multi-byte characters, quotes and a newline that JSON has to
    // escape, and 40 bytes, which is more than the 31 a msgpack fixstr can hold.
    static const std::vector<std::string> s = {"",        "a",           "hello world", std::string(40, 'x'),
                                               "ünïcødé", "\"quoted\"\n"};
    return s;
  }
  Number RandomNumber() {
    // These sit at or beyond the limits of machine types: 18446744073709551616 is 2^64, one more
    // than a uint64_t holds, and the long fractions have more digits than a double keeps. Each
    // entry must parse, since the result is dereferenced unchecked.
    static const char* decimals[] = {"0.1",
                                     "0.01000000000000000000000000000000000000000000000000000000000000000001",
                                     "-7",
                                     "1.5",
                                     "18446744073709551616",
                                     "-9223372036854775808",
                                     "1e40",
                                     "0.333333333333333333333333333333333333"};
    switch (Below(3)) {
      case 0:
        return *Number::Parse(decimals[Below(std::size(decimals))]);
      case 1:
        // A default-constructed distribution runs from 0 to the int64_t maximum, so negative
        // integers come from the decimals above instead.
        return Number::FromInt(std::uniform_int_distribution<int64_t>()(rng_));
      default:
        return *Number::FromDouble(std::uniform_real_distribution<double>(-1e6, 1e6)(rng_));
    }
  }
};

TEST(RoundTrip, RandomValuesSurviveBothCodecs) {
  Generator g(20240601);
  for (int i = 0; i < 2000; ++i) {
    Type t = g.RandomType(0);
    // Even rounds may contain unknowns and go through msgpack alone; odd rounds contain none and
    // go through both codecs.
    bool with_unknowns = i % 2 == 0;
    Value v = g.RandomValue(t, with_unknowns);
    SCOPED_TRACE(TypeToJson(t) + " " + v.ToDebugString());

    auto packed = EncodeMsgpack(v, t);
    ASSERT_TRUE(packed.has_value()) << packed.error().message();
    auto unpacked = DecodeMsgpack(*packed, t);
    ASSERT_TRUE(unpacked.has_value()) << unpacked.error().message();
    EXPECT_EQ(*unpacked, v);

    if (!with_unknowns) {
      auto json = EncodeJson(v, t);
      ASSERT_TRUE(json.has_value()) << json.error().message();
      auto back = DecodeJson(*json, t);
      ASSERT_TRUE(back.has_value()) << back.error().message() << " in " << *json;
      EXPECT_EQ(*back, v) << *json;
    }
  }
}

TEST(SetValues, CollapseEqualElementsAndCompareWithoutOrder) {
  Value a = SetVal(Type::String(), {StringVal("x"), StringVal("y"), StringVal("x")});
  EXPECT_EQ(a.Length(), 2u);
  EXPECT_EQ(a, SetVal(Type::String(), {StringVal("y"), StringVal("x")}));
  // 1.0 and 1 are the same number and collapse into one element, which with the two unknowns makes
  // three.
  Value numbers = SetVal(Type::Number(), {NumberVal(*Number::Parse("1.0")), IntVal(1),
                                          UnknownVal(Type::Number()), UnknownVal(Type::Number())});
  EXPECT_EQ(numbers.Length(), 3u);  // unknowns never collapse: they may turn out different

  std::vector<Value> many;
  // Each of the values 0 to 999 is added 200 times, so duplicates have to collapse across a large
  // input as well.
  for (int i = 0; i < 200000; ++i) many.push_back(IntVal(i % 1000));
  EXPECT_EQ(SetVal(Type::Number(), std::move(many)).Length(), 1000u);
}

}  // namespace
