/*
 * Walks a tree of schema blocks in two ways: one renders it as text for comparison, the other
 * gathers rule breaches. Both handle a block's attributes before its nested blocks and then
 * recurse. The checks share one output list and carry on after a breach, so a single run reports
 * problems from the whole tree.
 */
#include "tests/support/schema_golden/schema_golden.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "sdk/cty/type.h"

namespace schema_golden {

using sdk::schema::CoreBlock;
using sdk::schema::Nesting;

namespace {

bool ValidBlockName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    // Upper case and hyphens are refused, while a leading digit passes.
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

void Check(const CoreBlock& block, const std::string& where, std::vector<std::string>& out) {
  // Holds this level's attribute names alone, and must be complete before the block loop looks for
  // clashes.
  std::set<std::string> names;
  for (const auto& a : block.attributes) {
    std::string at = where + a.name;
    names.insert(a.name);
    if (!a.required && !a.optional && !a.computed)
      out.push_back(at + ": none of required, optional, computed");
    if (a.required && a.optional) out.push_back(at + ": both required and optional");
    if (a.required && a.computed) out.push_back(at + ": both required and computed");
    // A type must survive the trip to JSON and back unchanged; a parse that succeeds with a
    // different type is reported as well.
    auto parsed = sdk::cty::TypeFromJson(sdk::cty::TypeToJson(a.type));
    if (!parsed || !(*parsed == a.type)) out.push_back(at + ": type JSON does not parse back");
  }
  for (const auto& b : block.block_types) {
    std::string at = where + b.type_name;
    if (!ValidBlockName(b.type_name)) out.push_back(at + ": invalid block name");
    if (names.contains(b.type_name)) out.push_back(at + ": both an attribute and a block");
    if (b.min_items < 0 || b.max_items < 0) out.push_back(at + ": negative item limit");
    switch (b.nesting) {
      case Nesting::Single:
        // Equal limits of at most one leave 0/0 and 1/1; an optional block written as 0/1 is
        // refused.
        if (b.min_items != b.max_items || b.min_items > 1)
          out.push_back(at + ": single block limits must be 0/0 or 1/1");
        break;
      case Nesting::Group:
      case Nesting::Map:
        if (b.min_items != 0 || b.max_items != 0) out.push_back(at + ": group and map blocks take no limits");
        break;
      case Nesting::List:
      case Nesting::Set:
        // A maximum of 0 means no upper limit, so 2/0 passes while 3/2 is reported.
        if (b.max_items != 0 && b.min_items > b.max_items) out.push_back(at + ": min_items above max_items");
        break;
    }
    if (b.nesting == Nesting::Set) {
      for (const auto& a : b.block.attributes) {
        if (a.type.kind() == sdk::cty::Kind::Dynamic)
          out.push_back(at + "." + a.name + ": dynamic inside a set block");
      }
    }
    // The prefix grows by one name per level: attribute "size" in block "disk" is reported as
    // "disk.size".
    Check(b.block, at + ".", out);
  }
}

}  // namespace

std::string Describe(const CoreBlock& block, int indent) {
  std::string out;
  std::string pad(static_cast<size_t>(indent), ' ');
  for (const auto& a : block.attributes) {
    // Each flag brings its own leading space, so an unset one leaves no gap. Changing this layout
    // changes the text every golden file is compared with.
    out += fmt::format("{}attribute {} {}{}{}{}{}\n", pad, a.name, sdk::cty::TypeToJson(a.type),
                       a.required ? " required" : "", a.optional ? " optional" : "",
                       a.computed ? " computed" : "", a.sensitive ? " sensitive" : "");
  }
  for (const auto& b : block.block_types) {
    out += fmt::format("{}block {} {} min={} max={}\n", pad, b.type_name, NestingName(b.nesting), b.min_items,
                       b.max_items);
    out += Describe(b.block, indent + 2);
  }
  return out;
}

std::vector<std::string> HostSchemaProblems(const CoreBlock& block) {
  std::vector<std::string> out;
  Check(block, "", out);
  return out;
}

std::string ReadGolden(const std::string& relative_path) {
  // A file that cannot be opened yields an empty string, not an error.
  std::ifstream in(std::string(CORVELLAN_SOURCE_DIR) + "/" + relative_path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace schema_golden
