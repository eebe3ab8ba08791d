// The resource schema as the host holds it after reading the provider's schema answer (the framework's block
// form, which the test host reads the answer into). The host's planning and its checks of the provider's
// answers are driven by it alone.
#pragma once

#include <string>
#include <string_view>

#include "sdk/cty/type.h"
#include "sdk/cty/value.h"
#include "sdk/schema/core_schema.h"

namespace hostcheck {

using Block = sdk::schema::CoreBlock;
using Attribute = sdk::schema::CoreAttribute;
using NestedBlock = sdk::schema::CoreNestedBlock;
using Nesting = sdk::schema::Nesting;
using sdk::schema::ImpliedType;

// The type of a nested block type's attribute in its parent object.
sdk::cty::Type ImpliedType(const NestedBlock& nested);

// The value of a block written with nothing in it: attributes null, LIST/SET/MAP blocks empty, SINGLE null,
// GROUP its own empty value.
sdk::cty::Value EmptyValue(const Block& block);
// The value of a nested block type when no such block is written.
sdk::cty::Value EmptyValue(const NestedBlock& nested);

// A value of the block as the host shows it in plan output: every sensitive attribute's value replaced by
// "(sensitive value)", the rest as values print.
std::string Shown(const Block& block, const sdk::cty::Value& value);

// The attribute `name` of an object: null of `type` when the object is null, unknown when it is unknown.
sdk::cty::Value AttrOf(const sdk::cty::Value& object, std::string_view name, const sdk::cty::Type& type);

}  // namespace hostcheck
