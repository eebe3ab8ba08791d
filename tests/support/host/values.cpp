/*
 * Turns the plugin's protobuf schema into CoreBlock form and uses that form to build, alter,
 * encode and decode values. AnnouncedSchema::Fetch makes the GetSchema call and converts every
 * block through BlockFromProto; the resulting blocks then give ConfigFromJson, Encode and Decode
 * their types. WithUnknown needs no block, because a value carries its own type. Failures come
 * back as errors, wrapped with the attribute, block or resource type they arose in where a schema
 * is being converted.
 */
#include "tests/support/host/values.h"

#include <fmt/format.h>

#include "sdk/cty/json.h"
#include "sdk/cty/msgpack.h"
#include "sdk/schema/dynamic_value.h"
#include "sdk/schema/stored_form.h"
#include "tests/support/host/rpc.h"

namespace testhost {

using sdk::cty::Value;
using sdk::schema::CoreBlock;
using sdk::schema::Nesting;

// Calls itself for nested blocks, so an error deep inside gains one wrapping per level, outermost
// block first. The first bad attribute or block type ends the conversion; no partial block is
// returned.
sdk::Result<CoreBlock> BlockFromProto(const tfplugin5::Schema::Block& block) {
  CoreBlock out;
  for (const auto& a : block.attributes()) {
    auto type = sdk::cty::TypeFromJson(a.type());
    if (!type) return sdk::Fail(sdk::Error::Wrap(fmt::format("attribute \"{}\"", a.name()), type.error()));
    // The values are positional and the last four are all flags, so swapping two of them would
    // still compile.
    out.attributes.push_back({a.name(), *type, a.required(), a.optional(), a.computed(), a.sensitive()});
  }
  for (const auto& b : block.block_types()) {
    if (!b.has_block()) return sdk::Fail(fmt::format("block type \"{}\" has no block", b.type_name()));
    auto nested = BlockFromProto(b.block());
    if (!nested)
      return sdk::Fail(sdk::Error::Wrap(fmt::format("block type \"{}\"", b.type_name()), nested.error()));
    // The initial List is never used as a fallback: each accepted mode assigns its own value, and
    // the default case returns an error.
    Nesting nesting = Nesting::List;
    switch (b.nesting()) {
      case tfplugin5::Schema::NestedBlock::SINGLE:
        nesting = Nesting::Single;
        break;
      case tfplugin5::Schema::NestedBlock::GROUP:
        nesting = Nesting::Group;
        break;
      case tfplugin5::Schema::NestedBlock::LIST:
        nesting = Nesting::List;
        break;
      case tfplugin5::Schema::NestedBlock::SET:
        nesting = Nesting::Set;
        break;
      case tfplugin5::Schema::NestedBlock::MAP:
        nesting = Nesting::Map;
        break;
      default:
        return sdk::Fail(fmt::format("block type \"{}\" has an invalid nesting mode", b.type_name()));
    }
    out.block_types.push_back({b.type_name(), *std::move(nested), nesting, b.min_items(), b.max_items()});
  }
  return out;
}

sdk::Result<AnnouncedSchema> AnnouncedSchema::Fetch(tfplugin5::Provider::Stub& provider) {
  auto response =
      Call(provider, &tfplugin5::Provider::Stub::GetSchema, tfplugin5::GetProviderSchema::Request());
  if (!response) return sdk::Fail(response.error());
  // Diagnostics are checked before the schema, so the plugin's own error is reported rather than a
  // missing provider schema. Only the first error is returned, and other severities are passed
  // over.
  for (const auto& d : response->diagnostics()) {
    if (d.severity() == tfplugin5::Diagnostic::ERROR) return sdk::Fail("GetSchema: " + d.summary());
  }
  if (!response->has_provider()) return sdk::Fail("missing provider schema");
  AnnouncedSchema s;
  auto provider_block = BlockFromProto(response->provider().block());
  if (!provider_block) return sdk::Fail(sdk::Error::Wrap("provider schema", provider_block.error()));
  s.provider = *std::move(provider_block);
  for (const auto& [name, schema] : response->resource_schemas()) {
    auto block = BlockFromProto(schema.block());
    if (!block) return sdk::Fail(sdk::Error::Wrap("resource type " + name, block.error()));
    s.resources.emplace(name, *std::move(block));
  }
  // Moved last, because the loops above still read from the response.
  s.response = *std::move(response);
  return s;
}

// The pointer leads into this object's `resources` map, so it must not outlive the
// AnnouncedSchema.
sdk::Result<const CoreBlock*> AnnouncedSchema::Resource(std::string_view type_name) const {
  auto it = resources.find(type_name);
  if (it == resources.end())
    return sdk::Fail(fmt::format("resource type \"{}\" was not announced", type_name));
  return &it->second;
}

namespace {

// Walks down one step per call and rebuilds each container on the way back, leaving `v` unchanged.
// For a path to key "a" of a map attribute "tags", i = 0 handles the object, i = 1 the map, and i
// = 2 equals steps.size() and returns the unknown. The kind of `type`, not of the step, decides
// whether the step's name or index is read.
sdk::Result<Value> Replace(const Value& v, const sdk::cty::Type& type,
                           const std::vector<sdk::cty::PathStep>& steps, size_t i) {
  // Tested before the null check, so a null at the end of the path can be replaced while a null on
  // the way there is an error.
  if (i == steps.size()) return sdk::cty::UnknownVal(type);
  const auto& step = steps[i];
  if (v.IsNull() || v.IsUnknown()) return sdk::Fail("the path goes through a null or unknown value");
  switch (type.kind()) {
    case sdk::cty::Kind::Object:
    case sdk::cty::Kind::Map: {
      const sdk::cty::Type* at =
          type.kind() == sdk::cty::Kind::Object ? type.Attribute(step.name) : &type.ElementType();
      const Value* current = v.Attr(step.name);
      // A map key must already exist; this function replaces entries and does not add them.
      if (at == nullptr || current == nullptr) return sdk::Fail("no attribute or key \"" + step.name + "\"");
      auto replaced = Replace(*current, *at, steps, i + 1);
      if (!replaced) return replaced;
      sdk::cty::ValueMap entries = v.Entries();
      entries[step.name] = *std::move(replaced);
      return type.kind() == sdk::cty::Kind::Object ? sdk::cty::ObjectVal(type, std::move(entries))
                                                   : sdk::cty::MapVal(type.ElementType(), std::move(entries));
    }
    case sdk::cty::Kind::List: {
      std::vector<Value> elems = v.Elements();
      // The sign is tested before the cast, which would turn -1 into a huge index.
      if (step.index < 0 || static_cast<size_t>(step.index) >= elems.size())
        return sdk::Fail("index out of range");
      auto replaced = Replace(elems[static_cast<size_t>(step.index)], type.ElementType(), steps, i + 1);
      if (!replaced) return replaced;
      elems[static_cast<size_t>(step.index)] = *std::move(replaced);
      return sdk::cty::ListVal(type.ElementType(), std::move(elems));
    }
    // Sets land here as well, so a path can replace a whole set but not reach into one.
    default:
      return sdk::Fail("the path cannot descend into a " + type.FriendlyName());
  }
}

}  // namespace

sdk::Result<Value> ConfigFromJson(const CoreBlock& block, std::string_view json) {
  auto v = sdk::cty::DecodeJson(json, sdk::schema::ImpliedType(block));
  if (!v) return v;
  return sdk::schema::WithEmptyBlocks(block, *v);
}

// An empty path makes the whole value unknown.
sdk::Result<Value> WithUnknown(const Value& value, const sdk::cty::Path& path) {
  return Replace(value, value.type(), path.steps(), 0);
}

// Only the msgpack field is filled; the json field of the message stays empty.
sdk::Result<tfplugin5::DynamicValue> Encode(const CoreBlock& block, const Value& value) {
  auto bytes = sdk::cty::EncodeMsgpack(value, sdk::schema::ImpliedType(block));
  if (!bytes) return sdk::Fail(bytes.error());
  tfplugin5::DynamicValue out;
  out.set_msgpack(*std::move(bytes));
  return out;
}

sdk::Result<Value> Decode(const CoreBlock& block, const tfplugin5::DynamicValue& value) {
  return sdk::schema::DecodeDynamicValue(value.msgpack(), value.json(), sdk::schema::ImpliedType(block));
}

}  // namespace testhost
