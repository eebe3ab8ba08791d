// What a step may hand to ResourceData::Set, turned into the attribute's own type. Steps build values
// loosely: lists as lists, sets or tuples, blocks as objects or maps keyed by member name, maps as maps or
// objects.
#pragma once

#include <string_view>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// Converts `in` for the attribute `key` of schema `s` whose value type is `type`. Members missing from a
// block are left unset; a null element of a list of blocks becomes a block with nothing set; a null list of
// blocks becomes an empty one. A value of the wrong shape, a fractional number for an integer, a member the
// block does not have or an unknown value is an error naming the flat key at fault.
Result<cty::Value> ConvertForSet(const Schema& s, const cty::Type& type, const cty::Value& in,
                                 std::string_view key);

}  // namespace sdk::schema
