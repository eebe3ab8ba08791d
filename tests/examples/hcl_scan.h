// A small HCL scanner for the example configurations: it keeps the structure (attribute names, nested blocks
// with their labels) and skips every expression, so that tests can hold the examples against a schema.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/error.h"

namespace hclscan {

struct Block;

struct Body {
  std::vector<std::string> attributes;  // names, in file order
  std::vector<Block> blocks;            // in file order
};

struct Block {
  std::string type;
  std::vector<std::string> labels;
  int line = 0;  // where the block starts, 1-based
  Body body;
};

// Reads the structure of a configuration file. Comments, strings, heredocs and the braces of object
// expressions are skipped; a block left open or a stray character is an error naming the line.
sdk::Result<Body> Scan(std::string_view text);

}  // namespace hclscan
