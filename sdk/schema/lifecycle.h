// The resource lifecycle over decoded values: plan, apply, read, import and upgrade of one resource type,
// running the resource's hooks with resource data at the right levels and shaping their results the way the
// host stores them. The protocol service decodes requests into these calls and encodes the answers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/base/context.h"
#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/core_schema.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/schema.h"

namespace sdk::schema {

// Each step of a resource gets this long unless the host's call ends sooner.
inline constexpr std::chrono::minutes kDefaultStepTimeout{20};

// A resource type as the engine needs it: the definition, the block the host sees and that block's value
// type.
struct ResourceType {
  std::string name;
  const Resource* resource = nullptr;
  CoreBlock block;
  cty::Type type;
};

ResourceType MakeResourceType(std::string name, const Resource& resource);

// The importer that takes the import ID as the resource ID and leaves the rest to the read that follows.
Importer ImportStatePassthrough();

struct PlanOutcome {
  cty::Value planned;
  std::vector<cty::Path> requires_replace;
  bool unchanged = false;  // the answer is the prior state exactly
  Diagnostics diagnostics;
};

struct StepOutcome {
  cty::Value state;  // what the host stores (null: no object)
  Diagnostics diagnostics;
};

struct ImportOutcome {
  std::vector<cty::Value> states;
  Diagnostics diagnostics;
};

PlanOutcome PlanStep(const ResourceType& t, const cty::Value& prior, const cty::Value& proposed,
                     const cty::Value& config);

// Create (prior null), update, or delete (planned null), by the resource's hooks.
StepOutcome ApplyStep(const ResourceType& t, const Context& ctx, const Meta& meta, const cty::Value& prior,
                      const cty::Value& planned);

StepOutcome ReadStep(const ResourceType& t, const Context& ctx, const Meta& meta, const cty::Value& current);

ImportOutcome ImportStep(const ResourceType& t, const Context& ctx, const Meta& meta, std::string_view id);

// Reads stored JSON state into the current schema: attributes the schema no longer has are dropped, new ones
// are null, blocks never null.
Result<cty::Value> UpgradeStep(const ResourceType& t, int64_t version, std::string_view json);

}  // namespace sdk::schema
