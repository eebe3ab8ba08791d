/*
 * Supplies the shared steps with what is particular to network allocations: message words,
 * conversions and the four API calls. Control runs from a function at the end into a step template
 * and from there back into AllocationKind. The template owns the order of the calls and the error
 * handling, so the members here only fill in a request and hand on its result. A member that is
 * renamed or changes its parameters breaks the templates when they are instantiated in this file.
 */
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_steps.h"

#include "provider/network_allocation/network_allocation_steps.h"
#include "provider/network_allocation/structure_compute_network_allocation.h"

namespace provider {
namespace {

using namespace ipam_client::allocations;
using ipam_models::V1Allocation;

// The allocation's calls and conversions, for the steps that allocations and claims share.
struct AllocationKind {
  // Await puts its own words after kWhat, so a delete whose operation ends with an error reports
  // "network allocation delete operation failed: " and the rendered status.
  static constexpr std::string_view kWhat = "network allocation";
  static constexpr std::string_view kRecord = "allocation";
  using GetDefault = GetAllocationDefault;

  static V1Allocation Convert(const sdk::schema::ResourceData& data) {
    return convertComputeNetworkAllocation(data);
  }
  static V1Allocation ConvertUpdate(const sdk::schema::ResourceData& data) {
    return convertComputeNetworkAllocationUpdate(data);
  }
  static sdk::Status Flatten(sdk::schema::ResourceData& data, const V1Allocation& allocation) {
    return flattenComputeNetworkAllocation(data, allocation);
  }
  // The read step tests for null before it looks at the metadata and spec. The pointer refers to
  // the allocation inside `got` and must not outlive it.
  static const V1Allocation* Held(const GetAllocationOK& got) {
    return got.Payload.Allocation ? &*got.Payload.Allocation : nullptr;
  }

  // The answer's payload is the operation to await, not the allocation, which is why the step
  // reads the allocation with Get afterwards.
  static auto Create(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     V1Allocation allocation) {
    CreateAllocationParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.Body = ipam_models::V1CreateAllocationRequest{.Allocation = std::move(allocation)};
    return config.brenvossNetworking->Allocations->CreateAllocation(std::move(params));
  }
  // Serves the refresh as well as the read that ends a create or update; the step passes that
  // purpose on to GoneOrFailed when this call fails.
  static auto Get(const sdk::Context& ctx, const Config& config, const std::string& stack,
                  const std::string& slug) {
    GetAllocationParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationSlug = slug;
    return config.brenvossNetworking->Allocations->GetAllocation(std::move(params));
  }
  // Stack and slug come from the resource ID: an allocation with the ID "s2/web" is updated in s2
  // even when the configured stack is s1.
  static auto Update(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     const std::string& slug, V1Allocation allocation) {
    UpdateAllocationParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationSlug = slug;
    params.Body = ipam_models::V1UpdateAllocationRequest{.Allocation = std::move(allocation)};
    return config.brenvossNetworking->Allocations->UpdateAllocation(std::move(params));
  }
  static auto Delete(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     const std::string& slug) {
    DeleteAllocationParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationSlug = slug;
    return config.brenvossNetworking->Allocations->DeleteAllocation(std::move(params));
  }
};

}  // namespace

sdk::schema::Diagnostics resourceComputeNetworkAllocationCreate(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta) {
  return allocation_steps::Create<AllocationKind>(ctx, data, meta);
}

sdk::schema::Diagnostics resourceComputeNetworkAllocationRead(const sdk::Context& ctx,
                                                              sdk::schema::ResourceData& data,
                                                              const sdk::schema::Meta& meta) {
  return allocation_steps::ReadStep<AllocationKind>(ctx, data, meta);
}

sdk::schema::Diagnostics resourceComputeNetworkAllocationUpdate(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta) {
  return allocation_steps::Update<AllocationKind>(ctx, data, meta);
}

// A failed call or wait returns before the ID is cleared, so the resource still holds its ID after
// a failed delete.
sdk::schema::Diagnostics resourceComputeNetworkAllocationDelete(const sdk::Context& ctx,
                                                                sdk::schema::ResourceData& data,
                                                                const sdk::schema::Meta& meta) {
  return allocation_steps::Delete<AllocationKind>(ctx, data, meta);
}

}  // namespace provider
