/*
 * Builds the schema pieces that describe network allocations, match expressions and conditions,
 * and the validators that check lists of blocks. The schema functions nest: a choice holds a
 * selector and a template, which in turn hold match expressions and a reclaim policy. Each
 * validator factory returns a closure that owns its settings, so it can outlive the call that made
 * it. The closures accept null and unknown lists and report problems as diagnostics with a path,
 * not by failing.
 */
#include "provider/common/resource_corvellan_core.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "provider/common/letter_case.h"

namespace provider {

using sdk::schema::Resource;
using sdk::schema::Schema;

// Shared by the selector's `match_expressions` and the template's `selectors`, so a change here
// reaches both. An expression without any value is rejected.
Resource resourceComputeMatchExpressionSchema() {
  return {.schema = {
              {"key", Schema::String().Required()},
              {"operator", Schema::String().Required()},
              {"values", Schema::List(Schema::String()).Required().MinItems(1)},
          }};
}

Resource resourceComputeNetworkAllocationReclaimPolicy() {
  // Enumeration texts ignore letter case in the plan, unlike the plain string next to it.
  return {.schema = {
              {"action", EnumerationText().Required()},
              {"idle_retention_period", Schema::String().Optional()},
          }};
}

Resource resourceComputeCondition() {
  Resource r;
  for (const char* key :
       {"type", "status", "observed_version", "last_transition_time", "reason", "message"}) {
    r.schema.emplace(key, Schema::String().Required());
  }
  return r;
}

Resource resourceComputeNetworkAllocationResourceBinding() {
  return {.schema = {
              {"type", Schema::String().Required()},
              {"name", Schema::String().Optional()},
          }};
}

namespace {

Resource AllocationSelector() {
  return {.schema = {
              {"allocation_class", Schema::String().Required()},
              {"match_expressions", Schema::List(resourceComputeMatchExpressionSchema()).Required()},
          }};
}

Resource AllocationTemplate() {
  return {.schema = {
              {"allocation_class", Schema::String().Required()},
              {"ip_family", EnumerationText().Required()},
              {"prefix_length", Schema::Int32().Required()},
              {"reclaim_policy", SingleBlock(resourceComputeNetworkAllocationReclaimPolicy()).Required()},
              {"selectors", Schema::List(resourceComputeMatchExpressionSchema()).Optional()},
          }};
}

}  // namespace

// All three members are optional, so this schema by itself accepts a block with none of them, or
// with several.
Resource resourceComputeNetworkAllocationChoice() {
  return {.schema = {
              {"name", Schema::String().Optional()},
              {"selector", SingleBlock(AllocationSelector()).Optional()},
              {"template", SingleBlock(AllocationTemplate()).Optional()},
          }};
}

// A single block is still a list, so its members sit below index 0, as in "template.0.ip_family".
// Callers add Required or Optional to the result.
Schema SingleBlock(Resource block) { return Schema::List(std::move(block)).MaxItems(1); }

// Compares `member` across the blocks of a list, or, when `within` is given, the `member` of the
// first block nested under that name. For the keys web, db, web the error falls on index 2, the
// later duplicate.
sdk::schema::ValidateFunc validateUniqueBlockMember(std::string member, std::string what,
                                                    std::string within) {
  return [member = std::move(member), what = std::move(what), within = std::move(within)](
             const sdk::cty::Value& list, const sdk::cty::Path& path) {
    sdk::schema::Diagnostics diags;
    if (list.IsNull() || list.IsUnknown()) return diags;
    std::set<std::string, std::less<>> seen;
    const auto& blocks = list.Elements();
    for (size_t i = 0; i < blocks.size(); ++i) {
      const sdk::cty::Value* holder = &blocks[i];
      sdk::cty::Path at = path.Index(static_cast<int64_t>(i));
      if (!within.empty() && holder->IsKnown() && !holder->IsNull()) {
        const sdk::cty::Value* nested = holder->Attr(within);
        // An element without the nested block has no key to compare, so it is passed over.
        if (nested == nullptr || nested->IsNull() || nested->IsUnknown() || nested->Elements().empty())
          continue;
        holder = &nested->Elements()[0];
        // The path follows the holder inwards, so that the diagnostic points at the nested member,
        // not at the outer element.
        at = at.Attribute(within).Index(0);
      }
      if (holder->IsNull() || holder->IsUnknown()) continue;
      const sdk::cty::Value* text = holder->Attr(member);
      // An unknown text may still turn out to be unique, so it neither collides nor enters the
      // set.
      if (text == nullptr || text->IsUnknown()) continue;
      // An unset optional member of a nested block keys the element as the empty text, so two such collide
      // too.
      if (text->IsNull() && within.empty()) continue;
      const std::string key = text->IsNull() ? std::string() : text->AsString();
      if (seen.insert(key).second) continue;
      diags.push_back(
          sdk::schema::ErrorDiagnostic(fmt::format("duplicate {} {} \"{}\": each {} needs a {} of its own",
                                                   what, member, key, what, member),
                                       at.Attribute(member)));
    }
    return diags;
  };
}

namespace {

// The flat key of a place ("container.0.liveness_probe.0"), as the framework's own messages name it.
std::string FlatKey(const sdk::cty::Path& path) {
  std::string out;
  for (const sdk::cty::PathStep& step : path.steps()) {
    if (!out.empty()) out += '.';
    out += step.kind == sdk::cty::PathStep::Kind::Index ? std::to_string(step.index) : step.name;
  }
  return out;
}

}  // namespace

// Demands that every known block of the list has at least one of `members` filled; several at once
// pass.
sdk::schema::ValidateFunc validateBlockHoldsOneOf(std::vector<std::string> members) {
  std::string wanted;
  // Joined before `members` is moved into the closure: members a, b and c read "a or b or c" in
  // the message.
  for (const std::string& member : members) wanted += (wanted.empty() ? "" : " or ") + member;
  return [members = std::move(members), wanted = std::move(wanted)](const sdk::cty::Value& list,
                                                                    const sdk::cty::Path& path) {
    sdk::schema::Diagnostics diags;
    if (list.IsNull() || list.IsUnknown()) return diags;
    const auto& blocks = list.Elements();
    for (size_t i = 0; i < blocks.size(); ++i) {
      const sdk::cty::Value& block = blocks[i];
      if (block.IsNull() || block.IsUnknown()) continue;
      const bool held = std::any_of(members.begin(), members.end(), [&](const std::string& member) {
        const sdk::cty::Value* nested = block.Attr(member);
        // An unknown member counts as held, since it may yet get a value; an empty one does not.
        return nested != nullptr && (nested->IsUnknown() || (!nested->IsNull() && nested->Length() > 0));
      });
      if (held) continue;
      const sdk::cty::Path at = path.Index(static_cast<int64_t>(i));
      diags.push_back(sdk::schema::ErrorDiagnostic(fmt::format("\"{}\": needs {}", FlatKey(at), wanted), at));
    }
    return diags;
  };
}

// Lets the block appear in the schema for reading while refusing it in a configuration. Null,
// unknown and empty lists pass; otherwise there is one error at the list's own path, however many
// blocks it has.
sdk::schema::ValidateFunc validatePlatformFilledBlock() {
  return [](const sdk::cty::Value& list, const sdk::cty::Path& path) {
    sdk::schema::Diagnostics diags;
    if (list.IsNull() || list.IsUnknown() || list.Length() == 0) return diags;
    diags.push_back(sdk::schema::ErrorDiagnostic(
        fmt::format("\"{}\": the platform fills this block; it cannot be configured", FlatKey(path)), path));
    return diags;
  };
}

}  // namespace provider
