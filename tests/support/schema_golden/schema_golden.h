// Test helpers for announced schemas: a stable text description to compare with golden files, and the checks
// the host applies when it loads a schema.
#pragma once

#include <string>
#include <vector>

#include "sdk/schema/core_schema.h"

namespace schema_golden {

// One line per attribute ("attribute name <type JSON> required|optional|computed [sensitive]") and per block
// ("block name list|set|single|group|map min=N max=M"), nested blocks indented by two spaces.
std::string Describe(const sdk::schema::CoreBlock& block, int indent = 0);

// The problems the host would report loading this block (empty when it would accept it): flag combinations,
// block names, item limits by nesting mode, type JSON that does not parse.
std::vector<std::string> HostSchemaProblems(const sdk::schema::CoreBlock& block);

// The golden file's text, read from the source tree.
std::string ReadGolden(const std::string& relative_path);

}  // namespace schema_golden
