/*
 * Converts a schema block from its protocol message into the checks' own Block, depth first: the
 * attributes, then each nested block through a recursive call. The first failure ends the
 * conversion, and no partial block is returned.
 */
#include "tests/support/hostcheck/from_proto.h"

namespace hostcheck {

sdk::Result<Block> FromProto(const tfplugin5::Schema::Block& in) {
  Block out;
  for (const auto& a : in.attributes()) {
    auto type = sdk::cty::TypeFromJson(a.type());
    if (!type)
      return sdk::Fail(sdk::Error::Wrap("attribute " + a.name() + " has an invalid type", type.error()));
    out.attributes.push_back({a.name(), *std::move(type), a.required(), a.optional(), a.computed(),
                              a.sensitive(), a.write_only()});
  }
  for (const auto& b : in.block_types()) {
    Nesting nesting;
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
      // Reached by the protocol's INVALID mode, which is also what an unset field reads as, and by
      // numbers the enum does not know.
      default:
        return sdk::Fail("block type " + b.type_name() + " has an invalid nesting mode");
    }
    // An error from a deeper level goes up unchanged, so its text names only the attribute or
    // block type where it arose.
    auto block = FromProto(b.block());
    if (!block) return block;
    out.block_types.push_back({b.type_name(), *std::move(block), nesting, b.min_items(), b.max_items()});
  }
  return out;
}

}  // namespace hostcheck
