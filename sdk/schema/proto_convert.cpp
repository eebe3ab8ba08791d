/*
 * Copies schema blocks, diagnostics, attribute paths and values into protocol messages, and
 * decodes values back out of them. The overloads fill a message that the caller owns: a diagnostic
 * passes its path on to the path overload, and a block calls itself for its nested blocks. Only
 * the two value conversions report failure to the caller, through their result.
 */
#include "sdk/schema/proto_convert.h"

#include "sdk/base/utf8.h"
#include "sdk/cty/msgpack.h"
#include "sdk/schema/dynamic_value.h"

namespace sdk::schema {

// Steps are appended, so `out` has to start empty for the message to equal `path`. Order is kept:
// attribute "a", index 0, attribute "b" gives three steps, outermost first.
void ToProto(const cty::Path& path, tfplugin5::AttributePath* out) {
  for (const auto& s : path.steps()) {
    auto* step = out->add_steps();
    switch (s.kind) {
      case cty::PathStep::Kind::Attribute:
        step->set_attribute_name(ValidUTF8(s.name));
        break;
      case cty::PathStep::Kind::Key:
        step->set_element_key_string(ValidUTF8(s.name));
        break;
      case cty::PathStep::Kind::Index:
        step->set_element_key_int(s.index);
        break;
    }
  }
}

void ToProto(const Diagnostic& d, tfplugin5::Diagnostic* out) {
  out->set_severity(d.severity == Severity::Error ? tfplugin5::Diagnostic::ERROR
                                                  : tfplugin5::Diagnostic::WARNING);
  // Protobuf strings must be UTF-8, and a diagnostic may repeat bytes of the input: an invalid byte is
  // shown as U+FFFD so that the host can decode the answer.
  out->set_summary(ValidUTF8(d.summary));
  out->set_detail(ValidUTF8(d.detail));
  // Calling mutable_attribute() would by itself make the field present, so an empty path is
  // skipped and the field stays unset.
  if (!d.attribute.empty()) ToProto(d.attribute, out->mutable_attribute());
}

static tfplugin5::Schema::NestedBlock::NestingMode ToProto(Nesting n) {
  switch (n) {
    case Nesting::Single:
      return tfplugin5::Schema::NestedBlock::SINGLE;
    case Nesting::Group:
      return tfplugin5::Schema::NestedBlock::GROUP;
    case Nesting::List:
      return tfplugin5::Schema::NestedBlock::LIST;
    case Nesting::Set:
      return tfplugin5::Schema::NestedBlock::SET;
    case Nesting::Map:
      return tfplugin5::Schema::NestedBlock::MAP;
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return tfplugin5::Schema::NestedBlock::INVALID;
}

void ToProto(const CoreBlock& block, tfplugin5::Schema::Block* out) {
  for (const auto& a : block.attributes) {
    auto* attr = out->add_attributes();
    attr->set_name(a.name);
    // The type travels as its JSON encoding, not as a nested message.
    attr->set_type(cty::TypeToJson(a.type));
    attr->set_required(a.required);
    attr->set_optional(a.optional);
    attr->set_computed(a.computed);
    attr->set_sensitive(a.sensitive);
  }
  for (const auto& b : block.block_types) {
    auto* nested = out->add_block_types();
    nested->set_type_name(b.type_name);
    nested->set_nesting(ToProto(b.nesting));
    nested->set_min_items(b.min_items);
    nested->set_max_items(b.max_items);
    ToProto(b.block, nested->mutable_block());  // always present, even when empty
  }
}

Result<cty::Value> FromProto(const tfplugin5::DynamicValue& v, const cty::Type& type) {
  return DecodeDynamicValue(v.msgpack(), v.json(), type);
}

// `out` is written only once encoding has succeeded, so on an error it keeps what it held.
Status ToProto(const cty::Value& value, const cty::Type& type, tfplugin5::DynamicValue* out) {
  auto bytes = cty::EncodeMsgpack(value, type);
  if (!bytes) return std::unexpected(bytes.error());
  out->set_msgpack(*std::move(bytes));
  return {};
}

}  // namespace sdk::schema
