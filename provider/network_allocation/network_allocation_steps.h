// The steps that allocations and allocation claims share. Both are written through long-running operations:
// every create, update and delete answers an operation that the step awaits until done, and the object is
// addressed by the stack and slug of its resource ID ("stack/slug"), so an object imported from another stack
// than the configured one is read, changed and deleted where it lives.
//
// `Kind` names the object in messages (kWhat "network allocation", kRecord "allocation") and holds its
// conversions (Convert and ConvertUpdate: the record a create and an update send; Flatten: the state a read
// writes; Held: the record a read answer holds, or null), its four calls (Create, Get, Update and Delete on a
// stack and slug, each answering the operation's result) and GetDefault, the read's catch-all answer.
#pragma once

#include <fmt/format.h>

#include <string>

#include "provider/common/resource_steps.h"
#include "provider/network_allocation/ipam_operation.h"
#include "provider/network_allocation/structure_compute_network_allocation_core.h"
#include "sdk/openapi/model.h"

namespace provider::allocation_steps {

using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;

// Runs `step` with the stack and slug of the resource ID; an ID of another form fails before any request.
template <class Step>
Diagnostics OnAllocation(const ResourceData& data, Step step) {
  return WithCompositeID(data, "allocation", parseAllocationID, std::move(step));
}

// How an awaited write ended: done (no diagnostics); the wait failed, while the operation may still finish;
// or the operation is done with an error, and the platform did not make the write (`refused`).
struct Awaited {
  Diagnostics diagnostics;
  bool refused = false;
};

// Awaits the operation that a write answered. A wait that fails, and an operation that is done with an error,
// fail with the wait's text or with "<what> <failed>: <error status>".
template <class Kind>
Awaited Await(const sdk::Context& ctx, const Config& config, const std::string& stack,
              const ipam_models::V1Operation& started, std::string_view failed) {
  auto done = waitForIPAMOperationToBeDone(ctx, started.Name, stack, config);
  if (!done) return {StepError(done.error().message())};
  if (done->Error) {
    return {StepError(fmt::format("{} {}: {}", Kind::kWhat, failed, sdk::openapi::Render(*done->Error))),
            true};
  }
  return {};
}

// Reads the object into state.
template <class Kind>
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config, ReadFor purpose) {
  return OnAllocation(data, [&](const std::string& stack, const std::string& slug) -> Diagnostics {
    const std::string failed = fmt::format("failed to read {}", Kind::kWhat);
    auto got = Kind::Get(ctx, config, stack, slug);
    if (!got) return GoneOrFailed<typename Kind::GetDefault>(got.error(), data, failed, Kind::kWhat, purpose);
    const auto* record = Kind::Held(*got);
    if (record == nullptr) return StepError(fmt::format("{}: the answer holds no {}", failed, Kind::kRecord));
    if (!record->Metadata)
      return StepError(fmt::format("{}: the {} holds no metadata", failed, Kind::kRecord));
    if (!record->Spec) return StepError(fmt::format("{}: the {} holds no spec", failed, Kind::kRecord));
    if (auto written = Kind::Flatten(data, *record); !written) return StepError(written.error().message());
    return {};
  });
}

// The ID is set as soon as the platform accepts the object: a wait that fails afterwards leaves an object the
// host must know about, so that it records it and replaces it on the next apply. An operation that is done
// with an error made nothing, so nothing is recorded.
template <class Kind>
Diagnostics Create(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    auto created = Kind::Create(ctx, config, config.StackID, Kind::Convert(data));
    if (!created) return CallError(fmt::format("failed to create {}", Kind::kWhat), created.error());
    data.SetId(formatAllocationID(config.StackID, data.Get("slug").AsString()));
    Awaited waited = Await<Kind>(ctx, config, config.StackID, created->Payload, "operation failed");
    if (waited.refused) data.SetId("");
    if (!waited.diagnostics.empty()) return waited.diagnostics;
    return Read<Kind>(ctx, data, config, ReadFor::Create);
  });
}

template <class Kind>
Diagnostics ReadStep(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(
      meta, [&](const Config& config) { return Read<Kind>(ctx, data, config, ReadFor::Refresh); });
}

// A failed update call, a 404 included, is reported and keeps the ID (see GoneOrFailed); nothing is read
// then.
template <class Kind>
Diagnostics Update(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    return OnAllocation(data, [&](const std::string& stack, const std::string& slug) -> Diagnostics {
      auto updated = Kind::Update(ctx, config, stack, slug, Kind::ConvertUpdate(data));
      if (!updated) return CallError(fmt::format("failed to update {}", Kind::kWhat), updated.error());
      if (Awaited waited = Await<Kind>(ctx, config, stack, updated->Payload, "update operation failed");
          !waited.diagnostics.empty())
        return waited.diagnostics;
      return Read<Kind>(ctx, data, config, ReadFor::Update);
    });
  });
}

// A 404 is a failure here like any other: the object was expected to be there.
template <class Kind>
Diagnostics Delete(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return WithNetworkingConfig(meta, [&](const Config& config) {
    return OnAllocation(data, [&](const std::string& stack, const std::string& slug) -> Diagnostics {
      auto deleted = Kind::Delete(ctx, config, stack, slug);
      if (!deleted) return CallError(fmt::format("failed to delete {}", Kind::kWhat), deleted.error());
      if (Awaited waited = Await<Kind>(ctx, config, stack, deleted->Payload, "delete operation failed");
          !waited.diagnostics.empty())
        return waited.diagnostics;
      data.SetId("");
      return {};
    });
  });
}

}  // namespace provider::allocation_steps
