/*
 * Binds the shared create, read, update and delete steps to allocation claims. The four functions
 * at the end pass ClaimKind to the step templates, which call back into it. Create and update
 * convert the resource data to a claim, send it, await the operation and read the claim back into
 * state through Get, Held and Flatten; delete ends after the wait. ClaimKind has only static
 * members and keeps no state, so what a call needs comes in through its arguments.
 */
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim_steps.h"

#include "provider/network_allocation/network_allocation_steps.h"
#include "provider/network_allocation/structure_compute_network_allocation_claim.h"

namespace provider {
namespace {

using namespace ipam_client::allocations;
using ipam_models::V1AllocationClaim;

// The claim's calls and conversions, for the steps that allocations and claims share.
struct ClaimKind {
  // Both words go into messages: a read answer without a claim fails with "failed to read network
  // allocation claim: the answer holds no allocation claim".
  static constexpr std::string_view kWhat = "network allocation claim";
  static constexpr std::string_view kRecord = "allocation claim";
  using GetDefault = GetAllocationClaimDefault;

  static V1AllocationClaim Convert(const sdk::schema::ResourceData& data) {
    return convertComputeNetworkAllocationClaim(data);
  }
  static V1AllocationClaim ConvertUpdate(const sdk::schema::ResourceData& data) {
    return convertComputeNetworkAllocationClaimUpdate(data);
  }
  static sdk::Status Flatten(sdk::schema::ResourceData& data, const V1AllocationClaim& claim) {
    return flattenComputeNetworkAllocationClaim(data, claim);
  }
  // Points into `got`, so the pointer is valid only while the answer lives; the read step keeps
  // the answer in a local until Flatten is done. Null tells it that the answer came without a
  // claim.
  static const V1AllocationClaim* Held(const GetAllocationClaimOK& got) {
    return got.Payload.AllocationClaim ? &*got.Payload.AllocationClaim : nullptr;
  }

  // The step passes the configured stack here, while the other calls get the stack parsed from the
  // resource ID. There is no slug parameter: the step builds the ID from the "slug" field once
  // this call has succeeded.
  static auto Create(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     V1AllocationClaim claim) {
    CreateAllocationClaimParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.Body = ipam_models::V1CreateAllocationClaimRequest{.AllocationClaim = std::move(claim)};
    return config.brenvossNetworking->Allocations->CreateAllocationClaim(std::move(params));
  }
  static auto Get(const sdk::Context& ctx, const Config& config, const std::string& stack,
                  const std::string& slug) {
    GetAllocationClaimParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationClaimSlug = slug;
    return config.brenvossNetworking->Allocations->GetAllocationClaim(std::move(params));
  }
  static auto Update(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     const std::string& slug, V1AllocationClaim claim) {
    UpdateAllocationClaimParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationClaimSlug = slug;
    params.Body = ipam_models::V1UpdateAllocationClaimRequest{.AllocationClaim = std::move(claim)};
    return config.brenvossNetworking->Allocations->UpdateAllocationClaim(std::move(params));
  }
  // Success means that the deletion was started; the step clears the ID only after the wait on the
  // answered operation has succeeded too.
  static auto Delete(const sdk::Context& ctx, const Config& config, const std::string& stack,
                     const std::string& slug) {
    DeleteAllocationClaimParams params;
    params.Context = ctx;
    params.StackID = stack;
    params.AllocationClaimSlug = slug;
    return config.brenvossNetworking->Allocations->DeleteAllocationClaim(std::move(params));
  }
};

}  // namespace

sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimCreate(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta) {
  return allocation_steps::Create<ClaimKind>(ctx, data, meta);
}

sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimRead(const sdk::Context& ctx,
                                                                   sdk::schema::ResourceData& data,
                                                                   const sdk::schema::Meta& meta) {
  return allocation_steps::ReadStep<ClaimKind>(ctx, data, meta);
}

// A failed call or wait returns before the read, so the platform's values are not written to state
// in that case.
sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimUpdate(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta) {
  return allocation_steps::Update<ClaimKind>(ctx, data, meta);
}

sdk::schema::Diagnostics resourceComputeNetworkAllocationClaimDelete(const sdk::Context& ctx,
                                                                     sdk::schema::ResourceData& data,
                                                                     const sdk::schema::Meta& meta) {
  return allocation_steps::Delete<ClaimKind>(ctx, data, meta);
}

}  // namespace provider
