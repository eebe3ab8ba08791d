#include "tests/support/model_golden/model_golden.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>

namespace model_golden {

using sdk::schema::Schema;
using sdk::schema::ValueType;

namespace {

std::string KindName(const Schema& s);

std::string CollectionName(std::string_view collection, const Schema& s) {
  if (s.ElemResource() != nullptr) return fmt::format("{} of block", collection);
  if (const Schema* e = s.ElemSchema()) return fmt::format("{} of {}", collection, KindName(*e));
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
  add(static_cast<bool>(s.diff_suppress), "diff-suppress");
  return out;
}

// `seen` maps the full description of each block already written to its path; a block described before is
// written once more only as a reference to that path. With `seen` null every block is written in full.
std::string Describe(const sdk::schema::SchemaMap& schema, int indent, const std::string& path,
                     std::map<std::string, std::string>* seen) {
  std::string out;
  std::string pad(static_cast<size_t>(indent), ' ');
  for (const auto& [name, s] : schema) {
    out += fmt::format("{}{} {}{}\n", pad, name, KindName(s), Flags(s));
    std::string at = path.empty() ? name : path + "." + name;
    if (const auto* block = s.ElemResource()) {
      if (seen == nullptr) {
        out += Describe(block->schema, indent + 2, at, nullptr);
      } else if (auto [first, added] = seen->emplace(Describe(block->schema, 0, "", nullptr), at); added) {
        out += Describe(block->schema, indent + 2, at, seen);
      } else {
        out += fmt::format("{}  (the block of {})\n", pad, first->second);
      }
    }
    // The element schema of a collection is shown only when something was declared on it.
    if (const Schema* e = s.ElemSchema(); e != nullptr && !Flags(*e).empty()) {
      out += fmt::format("{}  element{}\n", pad, Flags(*e));
    }
  }
  return out;
}

}  // namespace

std::string DescribeModel(const sdk::schema::SchemaMap& schema, int indent) {
  std::map<std::string, std::string> seen;
  return Describe(schema, indent, "", &seen);
}

}  // namespace model_golden
