#include "provider/workload/resource_corvellan_compute_workload_steps.h"

#include <fmt/format.h>

#include <set>
#include <string>
#include <utility>

#include "provider/common/resource_steps.h"
#include "provider/errors.h"
#include "provider/workload/structure_compute_workload.h"
#include "provider/workload/structure_compute_workload_flatten.h"
#include "provider/workload/structure_compute_workload_instance.h"

namespace provider {
namespace {

namespace cty = sdk::cty;
using sdk::schema::Diagnostics;
using sdk::schema::ResourceData;
using namespace workload_client::workloads;
using workload_client::instances::GetWorkloadInstancesParams;

// The parameters of an operation on this workload: the step's context, the stack and the workload's ID.
template <class Params>
Params ForWorkload(const sdk::Context& ctx, const Config& config, const ResourceData& data) {
  Params params;
  params.Context = ctx;
  params.StackID = config.StackID;
  params.WorkloadID = data.Id();
  return params;
}

template <class Step>
Diagnostics WithConfig(const sdk::schema::Meta& meta, Step step) {
  return WithProviderConfig(meta, &Config::brenvoss, std::move(step));
}

Diagnostics ReadInstances(const sdk::Context& ctx, ResourceData& data, const Config& config) {
  static constexpr std::string_view kFailed = "failed to read compute workload instances";
  std::vector<cty::Value> instances;
  std::string cursor;
  std::set<std::string> seen;
  for (;;) {
    auto params = ForWorkload<GetWorkloadInstancesParams>(ctx, config, data);
    params.PageRequestFirst = kInstancePageSize;
    if (!cursor.empty()) params.PageRequestAfter = cursor;
    auto page = config.brenvoss->Instances->GetWorkloadInstances(std::move(params));
    if (!page) return CallError(kFailed, page.error());
    for (const auto& instance :
         page->Payload.Results.value_or(decltype(page->Payload.Results)::value_type{})) {
      if (instance) instances.push_back(flattenComputeWorkloadInstance(*instance));
    }
    // A page without paging information is the last one.
    const auto& info = page->Payload.PageInfo;
    if (!info || !info->HasNextPage) break;
    // A next page needs a cursor that moves on; anything else would ask for the same pages for ever.
    if (info->EndCursor.empty()) {
      return StepError(fmt::format("{}: the page claims a next page but gives no cursor", kFailed));
    }
    if (!seen.insert(info->EndCursor).second) {
      return StepError(fmt::format("{}: the page repeats the cursor \"{}\"", kFailed, info->EndCursor));
    }
    cursor = info->EndCursor;
  }
  if (auto written = data.Set("instances", cty::TupleVal(std::move(instances))); !written) {
    return StepError(fmt::format("error setting instances: {}", written.error().message()));
  }
  return {};
}

// Reads the workload into state, then its instances.
Diagnostics Read(const sdk::Context& ctx, ResourceData& data, const Config& config, ReadFor purpose) {
  auto params = ForWorkload<GetWorkloadParams>(ctx, config, data);
  auto got = config.brenvoss->Workloads->GetWorkload(std::move(params));
  if (!got) {
    return GoneOrFailed<GetWorkloadDefault>(got.error(), data, "failed to read compute workload", "workload",
                                            purpose);
  }
  const auto& workload = got->Payload.Workload;
  if (!workload) return StepError("failed to read compute workload: the answer holds no workload");
  if (auto flattened = flattenComputeWorkload(data, *workload); !flattened) {
    return StepError(flattened.error().message());
  }
  return ReadInstances(ctx, data, config);
}

// The outcome of a replace or patch: a failure (a vanished workload included) reported, a success read back.
template <class Answer>
Diagnostics AfterWrite(const sdk::Context& ctx, ResourceData& data, const Config& config,
                       const sdk::Result<Answer>& written) {
  if (!written) return CallError("failed to update compute workload", written.error());
  return Read(ctx, data, config, ReadFor::Update);
}

// The version the last read recorded. The plan of an update leaves `version` unknown, since the write bumps
// it, so the prior state is where the platform's current version stands.
std::string RecordedVersion(const ResourceData& data) { return data.GetChange("version").first.AsString(); }

// Sends the whole workload, carrying the version it replaces.
Diagnostics Replace(const sdk::Context& ctx, ResourceData& data, const Config& config,
                    const std::string& version) {
  workload_models::V1Workload workload = convertComputeWorkload(data);
  if (!workload.Metadata) workload.Metadata.emplace();
  workload.Metadata->Version = version;
  auto params = ForWorkload<PutWorkloadParams>(ctx, config, data);
  params.Body = workload_models::V1PutWorkloadRequest{.Workload = std::move(workload)};
  return AfterWrite(ctx, data, config, config.brenvoss->Workloads->PutWorkload(std::move(params)));
}

}  // namespace

Diagnostics resourceComputeWorkloadCreate(const sdk::Context& ctx, ResourceData& data,
                                          const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) {
    CreateWorkloadParams params;
    params.Context = ctx;
    params.StackID = config.StackID;
    params.Body = workload_models::V1CreateWorkloadRequest{.Workload = convertComputeWorkload(data)};
    auto created = config.brenvoss->Workloads->CreateWorkload(std::move(params));
    if (!created) return CallError("failed to create compute workload", created.error());
    const auto& workload = created->Payload.Workload;
    if (!workload || workload->ID.empty()) {
      return StepError("failed to create compute workload: the answer holds no workload ID");
    }
    data.SetId(workload->ID);
    return Read(ctx, data, config, ReadFor::Create);
  });
}

Diagnostics resourceComputeWorkloadRead(const sdk::Context& ctx, ResourceData& data,
                                        const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) { return Read(ctx, data, config, ReadFor::Refresh); });
}

Diagnostics resourceComputeWorkloadUpdate(const sdk::Context& ctx, ResourceData& data,
                                          const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) {
    // A workload whose record carries a version is replaced whole; one without is patched.
    if (std::string version = RecordedVersion(data); !version.empty())
      return Replace(ctx, data, config, version);
    workload_models::V1Workload workload = convertComputeWorkload(data);
    auto params = ForWorkload<UpdateWorkloadParams>(ctx, config, data);
    params.Body = workload_models::V1UpdateWorkloadRequest{.Workload = std::move(workload)};
    return AfterWrite(ctx, data, config, config.brenvoss->Workloads->UpdateWorkload(std::move(params)));
  });
}

Diagnostics resourceComputeWorkloadDelete(const sdk::Context& ctx, ResourceData& data,
                                          const sdk::schema::Meta& meta) {
  return WithConfig(meta, [&](const Config& config) -> Diagnostics {
    auto params = ForWorkload<DeleteWorkloadParams>(ctx, config, data);
    auto deleted = config.brenvoss->Workloads->DeleteWorkload(std::move(params));
    if (!deleted) {
      if (!IsNotFound<DeleteWorkloadDefault>(deleted.error())) {
        return CallError("failed to delete compute workload", deleted.error());
      }
      data.SetId("");
    }
    return {};
  });
}

sdk::Result<std::vector<ResourceData>> resourceComputeWorkloadImportState(const sdk::Context&,
                                                                          ResourceData& data,
                                                                          const sdk::schema::Meta&) {
  return std::vector<ResourceData>{data};
}

}  // namespace provider
