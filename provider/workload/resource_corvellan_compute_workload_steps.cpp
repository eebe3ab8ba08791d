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

// The instances, page by page. They belong to the workload's read: after a create or an update a failed
// page says that the workload was written but could not be read back.
Diagnostics ReadInstances(const Call& call, ResourceData& data, const std::string& id, ReadFor purpose) {
  static constexpr std::string_view kFailed = "failed to read compute workload instances";
  std::vector<cty::Value> instances;
  std::string cursor;
  std::set<std::string> seen;
  for (;;) {
    auto params = call.On(&GetWorkloadInstancesParams::WorkloadID, id);
    params.PageRequestFirst = kInstancePageSize;
    if (!cursor.empty()) params.PageRequestAfter = cursor;
    auto page = call.config.brenvoss->Instances->GetWorkloadInstances(std::move(params));
    if (!page) {
      return CallError(
          purpose == ReadFor::Refresh ? std::string(kFailed) : UnreadAfterWrite("workload", purpose),
          page.error());
    }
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

// The version the last read recorded. The plan of an update leaves `version` unknown, since the write bumps
// it, so the prior state is where the platform's current version stands.
std::string RecordedVersion(const ResourceData& data) { return data.GetChange("version").first.AsString(); }

struct Workload : PlainID {
  static constexpr auto kRoot = &Config::brenvoss;
  static constexpr StepNames kNames{
      .thing = "compute workload", .record = "workload", .read_back = "workload"};
  using GetDefault = GetWorkloadDefault;
  // A workload the platform no longer knows is deleted already.
  static constexpr bool kGoneIsDeleted = true;
  using DeleteDefault = DeleteWorkloadDefault;

  static auto Create(const Call& call, const ResourceData& data) {
    auto params = call.On<CreateWorkloadParams>();
    params.Body = workload_models::V1CreateWorkloadRequest{.Workload = convertComputeWorkload(data)};
    return Workloads(call).CreateWorkload(std::move(params));
  }
  static sdk::Result<std::string> CreatedID(const Call&, const ResourceData&,
                                            const CreateWorkloadOK& created) {
    const auto& workload = created.Payload.Workload;
    if (!workload || workload->ID.empty()) return sdk::Fail("the answer holds no workload ID");
    return workload->ID;
  }

  static auto Get(const Call& call, const std::string& id) {
    return Workloads(call).GetWorkload(call.On(&GetWorkloadParams::WorkloadID, id));
  }
  static const auto& Held(const GetWorkloadOK& got) { return got.Payload.Workload; }
  static sdk::Status Store(ResourceData& data, const workload_models::V1Workload& workload,
                           const std::string&) {
    return flattenComputeWorkload(data, workload);
  }
  static Diagnostics AfterRead(const Call& call, ResourceData& data, const std::string& id, ReadFor purpose) {
    return ReadInstances(call, data, id, purpose);
  }

  // A workload whose record carries a version is replaced whole (PUT), carrying the version it replaces;
  // one without is patched (PATCH).
  static sdk::Status Update(const Call& call, const ResourceData& data, const std::string& id) {
    workload_models::V1Workload workload = convertComputeWorkload(data);
    if (std::string version = RecordedVersion(data); !version.empty()) {
      if (!workload.Metadata) workload.Metadata.emplace();
      workload.Metadata->Version = version;
      auto params = call.On(&PutWorkloadParams::WorkloadID, id);
      params.Body = workload_models::V1PutWorkloadRequest{.Workload = std::move(workload)};
      return Done(Workloads(call).PutWorkload(std::move(params)));
    }
    auto params = call.On(&UpdateWorkloadParams::WorkloadID, id);
    params.Body = workload_models::V1UpdateWorkloadRequest{.Workload = std::move(workload)};
    return Done(Workloads(call).UpdateWorkload(std::move(params)));
  }

  static auto Delete(const Call& call, const std::string& id) {
    return Workloads(call).DeleteWorkload(call.On(&DeleteWorkloadParams::WorkloadID, id));
  }

 private:
  static ClientService& Workloads(const Call& call) { return *call.config.brenvoss->Workloads; }

  // Whether a write succeeded; its answer is not needed, since the read that follows fetches the workload.
  template <class Answer>
  static sdk::Status Done(sdk::Result<Answer> written) {
    if (!written) return std::unexpected(std::move(written.error()));
    return {};
  }
};

}  // namespace

sdk::schema::Resource withComputeWorkloadSteps(sdk::schema::Resource r) {
  return WithSteps<Workload>(std::move(r));
}

}  // namespace provider
