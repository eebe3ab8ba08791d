// Values the way the host handles them: configurations encoded with the schema the plugin announced, and
// answers decoded with it. The announced schema is read back into the framework's block form, refusing type
// JSON the host could not load.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/core_schema.h"
#include "sdk/tfplugin5/tfplugin5.grpc.pb.h"

namespace testhost {

// The schemas of one GetSchema answer.
struct AnnouncedSchema {
  sdk::schema::CoreBlock provider;
  std::map<std::string, sdk::schema::CoreBlock, std::less<>> resources;
  tfplugin5::GetProviderSchema::Response response;

  // Calls GetSchema and reads every block; fails on error diagnostics or type JSON that does not parse.
  static sdk::Result<AnnouncedSchema> Fetch(tfplugin5::Provider::Stub& provider);
  // The resource type's block; an error for a type the plugin did not announce.
  sdk::Result<const sdk::schema::CoreBlock*> Resource(std::string_view type_name) const;
};

sdk::Result<sdk::schema::CoreBlock> BlockFromProto(const tfplugin5::Schema::Block& block);

// A configuration as the host builds it from JSON: attributes left out are null, nested LIST, SET and MAP
// blocks left out are empty collections (never null).
sdk::Result<sdk::cty::Value> ConfigFromJson(const sdk::schema::CoreBlock& block, std::string_view json);

// `value` with the place at `path` replaced by an unknown of that place's type (a whole attribute, a list
// element, a map value, an attribute inside a block, or a whole block collection).
sdk::Result<sdk::cty::Value> WithUnknown(const sdk::cty::Value& value, const sdk::cty::Path& path);

// Encodes a value of the block as the host does (msgpack).
sdk::Result<tfplugin5::DynamicValue> Encode(const sdk::schema::CoreBlock& block,
                                            const sdk::cty::Value& value);
// Decodes a plugin's answer with the block's type: msgpack, else JSON, else null.
sdk::Result<sdk::cty::Value> Decode(const sdk::schema::CoreBlock& block,
                                    const tfplugin5::DynamicValue& value);

}  // namespace testhost
