// Reading the members of one block record, as the resource data yields it: an object keyed by the block's
// member keys. A member is held when the record has it with a known value of the expected kind; anything else
// reads as the zero value, so converters never fail on a record that lacks what they look for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider::record {

// The member when the record holds it as a value of `kind`; null otherwise.
const sdk::cty::Value* Held(const sdk::cty::Value& block, std::string_view key, sdk::cty::Kind kind);

// The member as held, or a null value (which reads as empty everywhere).
sdk::cty::Value Member(const sdk::cty::Value& block, std::string_view key);

std::string Text(const sdk::cty::Value& block, std::string_view key);
// Whole numbers go into the API's 32-bit fields; the schema (Schema::Int32) keeps them within that range.
std::int32_t Int32(const sdk::cty::Value& block, std::string_view key);
// The same for a number on its own (a top-level attribute); anything but a known number reads as 0.
std::int32_t Int32(const sdk::cty::Value& number);
bool Flag(const sdk::cty::Value& block, std::string_view key);
// The blocks (or texts) of a list member; empty when the record does not hold it.
const std::vector<sdk::cty::Value>& List(const sdk::cty::Value& block, std::string_view key);
// The first block of a list member, or null when there is none.
const sdk::cty::Value* First(const sdk::cty::Value& block, std::string_view key);
// The map member, or an empty map.
sdk::cty::Value Map(const sdk::cty::Value& block, std::string_view key);

// The number of blocks of the list at `path` ("container.0.port"), read at "<path>.#".
int64_t Count(const sdk::schema::ResourceData& data, std::string_view path);
// True when the list at `path` has no block and did not change: there is nothing to send for it.
bool NeverConfigured(std::string_view path, const sdk::schema::ResourceData& data);
// The paths of the blocks of that list, in order: "container.0", "container.1", ...
std::vector<std::string> BlockPaths(const sdk::schema::ResourceData& data, std::string_view path);
// The path of a member below `path`: "container.0" and "image" give "container.0.image".
std::string At(std::string_view path, std::string_view key);

}  // namespace provider::record
