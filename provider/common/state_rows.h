// Writing the attributes a read step stores, in the fixed order the resource gives.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/cty/value.h"
#include "sdk/schema/resource_data.h"

namespace provider {

// One attribute to store: its key and the builder of its value, run just before the write so that it reads
// the resource data as the rows before it left it.
struct StateRow {
  std::string_view key;
  std::function<sdk::cty::Value()> build;
  // The words a failure names the attribute by, where they are not its key.
  std::string_view label{};
};

// Writes the rows in order. Texts whose letter case the schema ignores keep the spelling the resource data
// holds (keepCurrentSpelling). The first write that fails ends it with "error setting <label or key>:
// <reason>"; the rows before it stay written.
sdk::Status setInOrder(sdk::schema::ResourceData& data, const std::vector<StateRow>& rows);

}  // namespace provider
