// The steps that allocations and allocation claims share. Both are written through long-running operations:
// every create, update and delete answers an operation that the step awaits once, and the object is addressed
// by the stack and slug of its resource ID ("stack/slug"), so an object imported from another stack than the
// configured one is read, changed and deleted where it lives.
//
// `Kind` names the object and holds its conversions and its four calls:
//   kWhat ("network allocation"), kRecord ("allocation"),
//   Convert(data) and ConvertUpdate(data): the record to create and the record to update with,
//   Create(ctx, config, stack, record), Get(ctx, config, stack, slug), Update(ctx, config, stack, slug,
//   record), Delete(ctx, config, stack, slug): the calls, each answering its operation's result, Held(get
//   answer): the record the read answer holds, or null, Flatten(data, record): writes the state keys in their
//   order, GetDefault, UpdateDefault: the catch-all answers that carry a 404.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "provider/ipam_operation.h"
#include "provider/step_results.h"
#include "provider/structure_compute_network_allocation_core.h"
#include "sdk/openapi/model.h"

namespace provider::allocation_steps {

using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using steps::Failed;
using steps::Failure;

// The stack and slug of the resource ID, or the diagnostic of an ID that is not of that form.
inline sdk::Result<AllocationID> ParsedID(const ResourceData& data) {
  auto id = parseAllocationID(data.Id());
  if (!id) {
    return sdk::Fail(
        sdk::Error::Wrap(fmt::format("failed to parse allocation ID ({})", data.Id()), id.error()));
  }
  return id;
}

// Awaits the operation that a write answered. A wait that fails, and an operation that is done with an error,
// fail with the wait's text or with "<what> <failed>: <error status>".
template <class Kind>
Diagnostics Await(const sdk::Context& ctx, const Config& config, const std::string& stack,
                  const ipam_models::V1Operation& started, std::string_view failed) {
  auto done = waitForIPAMOperationToBeDone(ctx, started.Name, stack, config);
  if (!done) return Failure(done.error().message());
  if (done->Error) {
    return Failure(fmt::format("{} {}: {}", Kind::kWhat, failed, sdk::openapi::Render(*done->Error)));
  }
  return {};
}

// Right after a create the object must be there: a 404 then is an error, and the ID stays so that the host
// keeps the object the platform accepted.
template <class Kind>
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config,
                 bool after_create = false) {
  auto id = ParsedID(data);
  if (!id) return Failure(id.error().message());
  const std::string failed = fmt::format("failed to read {}", Kind::kWhat);
  auto got = Kind::Get(ctx, config, id->stack, id->slug);
  if (!got) {
    if (!steps::NotFound<typename Kind::GetDefault>(got.error())) return Failed(failed, got.error());
    if (after_create) {
      return Failed(fmt::format("the {} was created but could not be read back", Kind::kWhat), got.error());
    }
    data.SetId("");
    return {};
  }
  const auto* record = Kind::Held(*got);
  if (record == nullptr) return Failure(fmt::format("{}: the answer holds no {}", failed, Kind::kRecord));
  if (!record->Metadata) return Failure(fmt::format("{}: the {} holds no metadata", failed, Kind::kRecord));
  if (!record->Spec) return Failure(fmt::format("{}: the {} holds no spec", failed, Kind::kRecord));
  if (auto written = Kind::Flatten(data, *record); !written) return Failure(written.error().message());
  return {};
}

// The ID is set as soon as the platform accepts the object: a wait that fails afterwards leaves an object the
// host must know about, so that it records it and replaces it on the next apply.
template <class Kind>
Diagnostics Create(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return steps::WithConfig(meta, [&](const Config& config) {
    auto created = Kind::Create(ctx, config, config.StackID, Kind::Convert(data));
    if (!created) return Failed(fmt::format("failed to create {}", Kind::kWhat), created.error());
    data.SetId(formatAllocationID(config.StackID, data.Get("slug").AsString()));
    if (auto waited = Await<Kind>(ctx, config, config.StackID, created->Payload, "operation failed");
        !waited.empty()) {
      return waited;
    }
    return Read<Kind>(ctx, data, config, true);
  });
}

template <class Kind>
Diagnostics ReadStep(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return steps::WithConfig(meta, [&](const Config& config) { return Read<Kind>(ctx, data, config); });
}

template <class Kind>
Diagnostics Update(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return steps::WithConfig(meta, [&](const Config& config) {
    auto id = ParsedID(data);
    if (!id) return Failure(id.error().message());
    auto updated = Kind::Update(ctx, config, id->stack, id->slug, Kind::ConvertUpdate(data));
    if (!updated) {
      if (!steps::NotFound<typename Kind::UpdateDefault>(updated.error())) {
        return Failed(fmt::format("failed to update {}", Kind::kWhat), updated.error());
      }
      data.SetId("");
      return Diagnostics{};
    }
    if (auto waited = Await<Kind>(ctx, config, id->stack, updated->Payload, "update operation failed");
        !waited.empty()) {
      return waited;
    }
    return Read<Kind>(ctx, data, config);
  });
}

// A 404 is a failure here like any other: the object was expected to be there.
template <class Kind>
Diagnostics Delete(const sdk::Context& ctx, ResourceData& data, const sdk::schema::Meta& meta) {
  return steps::WithConfig(meta, [&](const Config& config) {
    auto id = ParsedID(data);
    if (!id) return Failure(id.error().message());
    auto deleted = Kind::Delete(ctx, config, id->stack, id->slug);
    if (!deleted) return Failed(fmt::format("failed to delete {}", Kind::kWhat), deleted.error());
    if (auto waited = Await<Kind>(ctx, config, id->stack, deleted->Payload, "delete operation failed");
        !waited.empty()) {
      return waited;
    }
    data.SetId("");
    return Diagnostics{};
  });
}

inline sdk::Result<std::vector<ResourceData>> ImportState(const sdk::Context&, ResourceData& data,
                                                          const sdk::schema::Meta&) {
  return std::vector<ResourceData>{data};
}

}  // namespace provider::allocation_steps
