/*
 * Turns a schema map into plain text, one line per attribute, with the dotted path on the left and
 * its kind and declared properties on the right. DescribeModel has Rows walk the schema depth
 * first into a flat list, then pads the paths to a common width. For each row, KindName words the
 * type and Flags the properties. Functions such as defaults and validators show only as present,
 * so changing the body of one leaves the text the same.
 */
#include "tests/support/model_golden/model_golden.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace model_golden {

using sdk::schema::Schema;
using sdk::schema::ValueType;

namespace {

// Declared ahead because it and CollectionName call each other: a list whose elements are sets of
// int reads "list of set of int".
std::string KindName(const Schema& s);

std::string CollectionName(std::string_view collection, const Schema& s) {
  if (s.ElemResource() != nullptr) return fmt::format("{} of block", collection);
  if (const Schema* e = s.ElemSchema()) return fmt::format("{} of {}", collection, KindName(*e));
  // A collection that declares no element at all is described as holding strings.
  return fmt::format("{} of string", collection);
}

std::string KindName(const Schema& s) {
  switch (s.type) {
    case ValueType::String:
      return "string";
    case ValueType::Int:
      return "int";
    case ValueType::Float:
      return "float";
    case ValueType::Bool:
      return "bool";
    case ValueType::List:
      return CollectionName("list", s);
    case ValueType::Set:
      return CollectionName("set", s);
    case ValueType::Map:
      return CollectionName("map", s);
  }
  return "invalid";
}

// Every word brings its own leading space, so the result appends directly to a kind, and an empty
// result means nothing was declared, which Rows relies on.
std::string Flags(const Schema& s) {
  std::string out;
  auto add = [&out](bool on, std::string_view word) {
    if (on) out += fmt::format(" {}", word);
  };
  add(s.required, "required");
  add(s.optional, "optional");
  add(s.computed, "computed");
  if (s.min_items > 0) out += fmt::format(" min={}", s.min_items);
  if (s.max_items > 0) out += fmt::format(" max={}", s.max_items);
  add(s.force_new, "force-new");
  add(s.sensitive, "sensitive");
  if (!s.default_value.IsNull()) out += " default=" + s.default_value.ToDebugString();
  add(static_cast<bool>(s.default_func), "default-func");
  if (!s.conflicts_with.empty()) out += fmt::format(" conflicts=[{}]", fmt::join(s.conflicts_with, ","));
  add(static_cast<bool>(s.validate), "validate");
  if (!s.derived_from.empty()) out += fmt::format(" derived-from=[{}]", fmt::join(s.derived_from, ","));
  // Folding case installs its own suppression, so only one of the two shows.
  add(s.fold_case, "fold-case");
  add(static_cast<bool>(s.diff_suppress) && !s.fold_case, "diff-suppress");
  return out;
}

// A block's own row comes before those of its attributes, which extend its path: "port", then
// "port.number".
void Rows(const sdk::schema::SchemaMap& schema, const std::string& prefix,
          std::vector<std::pair<std::string, std::string>>& rows) {
  for (const auto& [name, s] : schema) {
    std::string row = KindName(s) + Flags(s);
    // The element schema of a collection is shown only when something was declared on it.
    if (const Schema* e = s.ElemSchema(); e != nullptr && !Flags(*e).empty()) row += "; element" + Flags(*e);
    const std::string path = prefix + name;
    rows.emplace_back(path, std::move(row));
    if (const auto* block = s.ElemResource()) Rows(block->schema, path + ".", rows);
  }
}

}  // namespace

std::string DescribeModel(const sdk::schema::SchemaMap& schema) {
  std::vector<std::pair<std::string, std::string>> rows;
  Rows(schema, "", rows);
  // The width is known only once all rows exist: with "port" and "port.number" it is 11, so "port"
  // gets 7 spaces of padding before the two-space gap.
  size_t width = 0;
  for (const auto& [path, row] : rows) width = std::max(width, path.size());
  std::string out;
  for (const auto& [path, row] : rows) out += fmt::format("{:<{}}  {}\n", path, width, row);
  return out;
}

}  // namespace model_golden
