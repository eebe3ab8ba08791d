/*
 * Binds the claim's conversions and its four client calls to the steps that allocations and claims
 * share. For a write, a conversion turns the resource data into a claim record, which then goes to
 * the client inside a request body. For a read, Held takes the record out of the answer and
 * Flatten writes it to state. No function here judges a result, so a failure passes on as the
 * client or the conversion gave it.
 */
#include "provider/network_allocation/resource_corvellan_compute_network_allocation_claim_steps.h"

#include "provider/network_allocation/network_allocation_kind.h"
#include "provider/network_allocation/structure_compute_network_allocation_claim.h"

namespace provider {
namespace {

using namespace ipam_client::allocations;
using ipam_models::V1AllocationClaim;

// The claim's calls and conversions, for the kind that allocations and claims share.
struct ClaimCalls {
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
  // The reference points into the answer, so it is valid only as long as `got` lives.
  static const auto& Held(const GetAllocationClaimOK& got) { return got.Payload.AllocationClaim; }

  static auto Create(const Call& call, const std::string& stack, V1AllocationClaim claim) {
    auto params = call.On<CreateAllocationClaimParams>(stack);
    params.Body = ipam_models::V1CreateAllocationClaimRequest{.AllocationClaim = std::move(claim)};
    return Allocations(call).CreateAllocationClaim(std::move(params));
  }
  static auto Get(const Call& call, const std::string& stack, const std::string& slug) {
    // The member pointer names the field that takes the slug. Slug and stack are both strings, so
    // swapping them would still compile but address another object.
    return Allocations(call).GetAllocationClaim(
        call.On(&GetAllocationClaimParams::AllocationClaimSlug, slug, stack));
  }
  static auto Update(const Call& call, const std::string& stack, const std::string& slug,
                     V1AllocationClaim claim) {
    // The record from ConvertUpdate has no slug, so these params alone say which claim changes.
    auto params = call.On(&UpdateAllocationClaimParams::AllocationClaimSlug, slug, stack);
    params.Body = ipam_models::V1UpdateAllocationClaimRequest{.AllocationClaim = std::move(claim)};
    return Allocations(call).UpdateAllocationClaim(std::move(params));
  }
  static auto Delete(const Call& call, const std::string& stack, const std::string& slug) {
    return Allocations(call).DeleteAllocationClaim(
        call.On(&DeleteAllocationClaimParams::AllocationClaimSlug, slug, stack));
  }

 private:
  // The networking client and its allocations service must be set before a call is made, since
  // both are dereferenced here.
  static ClientService& Allocations(const Call& call) { return *call.config.brenvossNetworking->Allocations; }
};

}  // namespace

sdk::schema::Resource withComputeNetworkAllocationClaimSteps(sdk::schema::Resource r) {
  return WithSteps<AllocationKind<ClaimCalls>>(std::move(r));
}

}  // namespace provider
