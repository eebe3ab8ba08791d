// msgpack decode + encode of a large resource object through the typed codec, against a plain untyped
// unpack + pack of the same bytes. Items per second are objects per second.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include "sdk/cty/msgpack.h"

namespace {

using namespace sdk::cty;

// A resource of 300 top-level attributes (strings, numbers, bools, string lists and maps) and 10 nested
// blocks of 20 attributes each, every block holding two inner blocks.
struct Fixture {
  Type type;
  std::string bytes;

  // Types and values are filled side by side under the same names, so the value encoded at the end
  // has one entry for each attribute of the type it is encoded with.
  Fixture() {
    AttributeTypes inner_attrs;
    for (int i = 0; i < 5; ++i) inner_attrs.emplace("inner_" + std::to_string(i), Type::String());
    Type inner = Type::Object(inner_attrs);
    AttributeTypes block_attrs;
    // Even indexes become strings and odd ones numbers: field_0 is a string, field_1 a number,
    // which gives ten of each per block.
    for (int i = 0; i < 20; ++i)
      block_attrs.emplace("field_" + std::to_string(i), i % 2 ? Type::Number() : Type::String());
    block_attrs.emplace("inner", Type::List(inner));
    Type block = Type::Object(block_attrs);

    AttributeTypes attrs;
    ValueMap values;
    for (int i = 0; i < 300; ++i) {
      std::string name = "attribute_" + std::to_string(i);
      // The remainder picks the kind, so 300 attributes split into 60 of each of the five kinds.
      switch (i % 5) {
        case 0:
          attrs.emplace(name, Type::String());
          values.emplace(name, StringVal("value number " + std::to_string(i)));
          break;
        case 1:
          attrs.emplace(name, Type::Number());
          // Only indexes ending in 1 or 6 get here. Those ending in 1 hold the fraction 0.1 and
          // the others an integer, such as 6000 for i = 6, so both forms of number are in the
          // data.
          values.emplace(name, i % 10 == 1 ? NumberVal(*Number::Parse("0.1")) : IntVal(i * 1000));
          break;
        case 2:
          attrs.emplace(name, Type::Bool());
          values.emplace(name, BoolVal(i % 4 == 0));
          break;
        case 3:
          attrs.emplace(name, Type::List(Type::String()));
          values.emplace(name, ListVal(Type::String(), {StringVal("a"), StringVal("b"), StringVal("c")}));
          break;
        default:
          attrs.emplace(name, Type::Map(Type::String()));
          values.emplace(name,
                         MapVal(Type::String(), {{"env", StringVal("prod")}, {"team", StringVal("edge")}}));
      }
    }
    std::vector<Value> blocks;
    for (int b = 0; b < 10; ++b) {
      ValueMap fields;
      // Walking the type's own attributes keeps names and kinds in step with it. The "inner" list
      // matches neither test and is added by hand below.
      for (const auto& [name, t] : block_attrs) {
        if (t.kind() == Kind::String) fields.emplace(name, StringVal(name + "-" + std::to_string(b)));
        if (t.kind() == Kind::Number) fields.emplace(name, IntVal(b));
      }
      ValueMap inner_values;
      for (const auto& [name, t] : inner_attrs) inner_values.emplace(name, StringVal("x"));
      Value inner_obj = ObjectVal(inner, inner_values);
      fields.emplace("inner", ListVal(inner, {inner_obj, inner_obj}));
      blocks.push_back(ObjectVal(block, std::move(fields)));
    }
    attrs.emplace("block", Type::List(block));
    values.emplace("block", ListVal(block, std::move(blocks)));
    // The type has to be complete, with "block" included, before the value is built and encoded
    // against it.
    type = Type::Object(attrs);
    bytes = *EncodeMsgpack(ObjectVal(type, std::move(values)), type);
  }
};

const Fixture& Data() {
  // Built on the first call and then shared. The benchmarks call Data() ahead of their loops, so
  // building the fixture is not timed.
  static const Fixture f;
  return f;
}

void BM_CtyDecodeEncode(benchmark::State& state) {
  const auto& f = Data();
  for (auto _ : state) {
    auto v = DecodeMsgpack(f.bytes, f.type);
    auto out = EncodeMsgpack(*v, f.type);
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_CtyDecodeEncode);

void BM_CtyDecode(benchmark::State& state) {
  const auto& f = Data();
  for (auto _ : state) benchmark::DoNotOptimize(DecodeMsgpack(f.bytes, f.type));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CtyDecode);

void BM_CtyEncode(benchmark::State& state) {
  const auto& f = Data();
  // Decoded once before the loop, so that only the encoding is timed.
  Value v = *DecodeMsgpack(f.bytes, f.type);
  for (auto _ : state) benchmark::DoNotOptimize(EncodeMsgpack(v, f.type));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CtyEncode);

void BM_MsgpackCxxUnpackPack(benchmark::State& state) {
  const auto& f = Data();
  for (auto _ : state) {
    // The handle owns the memory behind the unpacked object, so it has to stay alive until pack
    // has finished with h.get().
    msgpack::object_handle h = msgpack::unpack(f.bytes.data(), f.bytes.size());
    msgpack::sbuffer out;
    msgpack::pack(out, h.get());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(f.bytes.size()));
}
BENCHMARK(BM_MsgpackCxxUnpackPack);

}  // namespace

BENCHMARK_MAIN();
