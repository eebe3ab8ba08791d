/*
 * Supplies what is particular to allocations to the steps shared with claims: the record type, its
 * conversions and the client calls. All members are static, so the struct is passed on as a type
 * and holds nothing between calls. Each call builds the params for one stack, adds a body if it
 * creates or updates, and returns the client's answer as it is.
 */
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_steps.h"

#include "provider/network_allocation/network_allocation_kind.h"
#include "provider/network_allocation/structure_compute_network_allocation.h"

namespace provider {
namespace {

using namespace ipam_client::allocations;
using ipam_models::V1Allocation;

// The allocation's calls and conversions, for the kind that allocations and claims share.
struct AllocationCalls {
  // The shared steps put this at the head of operation errors, as in "network allocation update
  // operation failed: <error status>".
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
  static const auto& Held(const GetAllocationOK& got) { return got.Payload.Allocation; }

  static auto Create(const Call& call, const std::string& stack, V1Allocation allocation) {
    // Only the stack goes into the params, because the new object's slug travels in the body,
    // where Convert put it.
    auto params = call.On<CreateAllocationParams>(stack);
    params.Body = ipam_models::V1CreateAllocationRequest{.Allocation = std::move(allocation)};
    return Allocations(call).CreateAllocation(std::move(params));
  }
  static auto Get(const Call& call, const std::string& stack, const std::string& slug) {
    return Allocations(call).GetAllocation(call.On(&GetAllocationParams::AllocationSlug, slug, stack));
  }
  static auto Update(const Call& call, const std::string& stack, const std::string& slug,
                     V1Allocation allocation) {
    // Here the slug goes into the params instead, as ConvertUpdate leaves it out of the record.
    auto params = call.On(&UpdateAllocationParams::AllocationSlug, slug, stack);
    params.Body = ipam_models::V1UpdateAllocationRequest{.Allocation = std::move(allocation)};
    return Allocations(call).UpdateAllocation(std::move(params));
  }
  static auto Delete(const Call& call, const std::string& stack, const std::string& slug) {
    return Allocations(call).DeleteAllocation(call.On(&DeleteAllocationParams::AllocationSlug, slug, stack));
  }

 private:
  static ClientService& Allocations(const Call& call) { return *call.config.brenvossNetworking->Allocations; }
};

}  // namespace

// `r` is taken by value and moved on, so the caller fills in the schema and `changed_by_update`
// before handing it over.
sdk::schema::Resource withComputeNetworkAllocationSteps(sdk::schema::Resource r) {
  return WithSteps<AllocationKind<AllocationCalls>>(std::move(r));
}

}  // namespace provider
