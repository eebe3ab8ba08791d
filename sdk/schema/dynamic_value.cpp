/*
 * Chooses a decoder by which buffer holds bytes, msgpack first; a msgpack failure is returned
 * without trying the JSON.
 */
#include "sdk/schema/dynamic_value.h"

#include "sdk/cty/json.h"
#include "sdk/cty/msgpack.h"

namespace sdk::schema {

Result<cty::Value> DecodeDynamicValue(std::string_view msgpack, std::string_view json,
                                      const cty::Type& type) {
  if (!msgpack.empty()) return cty::DecodeMsgpack(msgpack, type);
  if (!json.empty()) return cty::DecodeJson(json, type);
  return cty::NullVal(type);
}

}  // namespace sdk::schema
