#include "sdk/schema/lifecycle.h"

#include <fmt/format.h>

#include "sdk/cty/json.h"
#include "sdk/schema/changed_by_update.h"
#include "sdk/schema/plan.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/stored_form.h"
#include "sdk/schema/validate.h"

namespace sdk::schema {

using cty::Value;

ResourceType MakeResourceType(std::string name, const Resource& resource) {
  ResourceType t{std::move(name), &resource, ToCoreBlock(resource.schema, BlockKind::Resource), {}};
  t.type = ImpliedType(t.block);
  return t;
}

Importer ImportStatePassthrough() {
  return Importer{[](const Context&, ResourceData& data, const Meta&) -> Result<std::vector<ResourceData>> {
    return std::vector<ResourceData>{data};
  }};
}

namespace {

Diagnostics Missing(const ResourceType& t, std::string_view what) {
  return {ErrorDiagnostic(fmt::format("resource type {} cannot {}", t.name, what))};
}

// Runs one hook with its own time limit inside the host's call.
Diagnostics Run(const CrudFunc& hook, const Context& ctx, ResourceData& data, const Meta& meta) {
  return hook(ctx.WithTimeout(kDefaultStepTimeout), data, meta);
}

// A result as the host stores it: null and empty kept as the reference has them, no unknowns, no null blocks.
Value Stored(const ResourceType& t, const Value& state, const Value& reference) {
  if (state.IsNull()) return state;
  return WithEmptyBlocks(t.block, StoredForm(t.block, state, reference));
}

}  // namespace

PlanOutcome PlanStep(const ResourceType& t, const Value& prior, const Value& proposed, const Value& config) {
  const SchemaMap& schema = t.resource->schema;
  auto ask = [&](const Schema& s, std::string_view key, std::string_view old_text, std::string_view new_text,
                 const Value& planned) {
    return s.diff_suppress(key, old_text, new_text, ResourceData(schema, prior, planned));
  };
  auto planned = PlanChange(schema, prior, proposed, config, ask);
  if (!planned) return {prior, {}, false, {FromError(planned.error())}};
  bool update = !prior.IsNull() && !planned->planned.IsNull() && !planned->unchanged &&
                planned->requires_replace.empty();
  if (update) planned->planned = PlanChangedByUpdate(planned->planned, t.resource->changed_by_update);
  return {std::move(planned->planned), std::move(planned->requires_replace), planned->unchanged, {}};
}

StepOutcome ApplyStep(const ResourceType& t, const Context& ctx, const Meta& meta, const Value& prior,
                      const Value& planned) {
  const Resource& r = *t.resource;
  if (planned.IsNull()) {
    // A delete answers null whatever happens: after a failure the host keeps the object it has.
    if (!r.del) return {planned, Missing(t, "be deleted")};
    ResourceData data(r.schema, prior);
    return {planned, Run(r.del, ctx, data, meta)};
  }
  bool create = prior.IsNull();
  const CrudFunc& hook = create ? r.create : r.update;
  if (!hook) return {cty::NullVal(t.type), Missing(t, create ? "be created" : "be updated in place")};
  // A number that was unknown when the configuration was validated is known now: one out of its range fails
  // the step before anything is sent, as validation would have.
  if (Diagnostics numbers = CheckNumbers(r.schema, planned); HasError(numbers))
    return {create ? cty::NullVal(t.type) : prior, std::move(numbers)};
  ResourceData data(r.schema, prior, planned);
  Diagnostics diags = Run(hook, ctx, data, meta);
  // A failed create keeps what it made once it has an ID, so that the host records (and later replaces) it; a
  // failed update keeps only what the step wrote over the prior state.
  Value state = HasError(diags) && !create ? data.PriorWithWrites() : data.State();
  return {Stored(t, state, HasError(diags) && !create ? prior : planned), std::move(diags)};
}

StepOutcome ReadStep(const ResourceType& t, const Context& ctx, const Meta& meta, const Value& current) {
  const Resource& r = *t.resource;
  if (!r.read) return {current, Missing(t, "be read")};
  ResourceData data(r.schema, current);
  Diagnostics diags = Run(r.read, ctx, data, meta);
  // After a failure the host keeps what it has; answering the same object keeps the answer harmless.
  if (HasError(diags)) return {current, std::move(diags)};
  return {Stored(t, data.State(), current), std::move(diags)};
}

ImportOutcome ImportStep(const ResourceType& t, const Context& ctx, const Meta& meta, std::string_view id) {
  const Resource& r = *t.resource;
  if (!r.importer || !r.importer->state) return {{}, Missing(t, "be imported")};
  ResourceData data(r.schema, cty::NullVal(t.type));
  data.SetId(std::string(id));
  auto imported = r.importer->state(ctx.WithTimeout(kDefaultStepTimeout), data, meta);
  if (!imported) return {{}, {FromError(imported.error())}};
  ImportOutcome out;
  for (const auto& d : *imported) out.states.push_back(WithEmptyBlocks(t.block, d.State()));
  return out;
}

Result<Value> UpgradeStep(const ResourceType& t, int64_t version, std::string_view json) {
  if (version > t.resource->schema_version) {
    return Fail(fmt::format("state of schema version {} is newer than this provider's version {} of {}",
                            version, t.resource->schema_version, t.name));
  }
  auto value = cty::DecodeJson(json, t.type, {.drop_unknown_attributes = true});
  if (!value) return Fail(Error::Wrap("invalid stored state of " + t.name, value.error()));
  if (value->IsNull()) return Fail("stored state of " + t.name + " is null");
  return WithEmptyBlocks(t.block, *value);
}

}  // namespace sdk::schema
