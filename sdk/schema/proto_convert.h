// Conversions between the framework's pieces and the protocol messages.
#pragma once

#include <string>

#include "sdk/base/error.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/tfplugin5/tfplugin5.pb.h"

namespace sdk::schema {

void ToProto(const cty::Path& path, tfplugin5::AttributePath* out);
void ToProto(const Diagnostic& d, tfplugin5::Diagnostic* out);
template <class RepeatedDiagnostics>
void AddDiagnostics(const Diagnostics& diags, RepeatedDiagnostics* out) {
  for (const auto& d : diags) ToProto(d, out->Add());
}
void ToProto(const CoreBlock& block, tfplugin5::Schema::Block* out);

// The value of a DynamicValue message as `type` (absent or empty: null).
Result<cty::Value> FromProto(const tfplugin5::DynamicValue& v, const cty::Type& type);
// Encodes `value` as msgpack into `out`.
Status ToProto(const cty::Value& value, const cty::Type& type, tfplugin5::DynamicValue* out);

}  // namespace sdk::schema
