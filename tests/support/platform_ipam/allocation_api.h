// The allocations and allocation claims of the fake networking API: both per stack, keyed by their slug, on
// a shared IpamStore; every create, update and delete answers a long-running operation of an OperationsAPI.
//
// Beyond what the store does for every kind, the platform fills in: the resource name
// ("stacks/<stack>/allocations/<slug>", "stacks/<stack>/allocationClaims/<slug>"), and a status that only it
// writes: the prefix it assigned (kept for the object's life), one condition ("Ready" for an allocation,
// "Bound" for a claim) observed at the current version, a claim's bound allocation (the one it names, the
// first allocation of the class its selector asks for, or the one made from its template) and its resource
// binding. An update changes only what its request carries of the `spec` member: the reclaim policy, and a
// claim's resource binding.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/platform/platform.h"
#include "tests/support/platform_ipam/ipam_store.h"
#include "tests/support/platform_ipam/operations_api.h"

namespace fake {

class AllocationAPI {
 public:
  static constexpr std::string_view kAllocations = "/ipam/v1/stacks/{stack_id}/allocations";
  static constexpr std::string_view kAllocation = "/ipam/v1/stacks/{stack_id}/allocations/{allocation_slug}";
  static constexpr std::string_view kClaims = "/ipam/v1/stacks/{stack_id}/allocation_claims";
  static constexpr std::string_view kClaim =
      "/ipam/v1/stacks/{stack_id}/allocation_claims/{allocation_claim_slug}";

  // Registers the routes on `platform`; `platform`, `store` and `operations` must outlive this object's use.
  AllocationAPI(Platform& platform, IpamStore& store, OperationsAPI& operations);
  AllocationAPI(const AllocationAPI&) = delete;
  AllocationAPI& operator=(const AllocationAPI&) = delete;

  const Kind& Allocations() const { return allocations_; }
  const Kind& Claims() const { return claims_; }

  // The stored allocation or claim of a stack by slug, or nothing.
  std::optional<nlohmann::json> Allocation(std::string_view stack, std::string_view slug) const;
  std::optional<nlohmann::json> Claim(std::string_view stack, std::string_view slug) const;

  // Encoded paths of one object, as the client sends them.
  static std::string AllocationPath(std::string_view stack, std::string_view slug);
  static std::string ClaimPath(std::string_view stack, std::string_view slug);

 private:
  // Registers the writes of `kind` that answer operations, and its reads.
  void Serve(Platform& platform, const Kind& kind, std::string collection, std::string object,
             std::string type_url);
  // The update request with the members of `spec` it does not carry taken from the stored object.
  IpamStore::Result MergedUpdate(const Kind& kind, const Location& at, std::string_view slug,
                                 nlohmann::json requested) const;
  // A claim that selects its allocation is bound to the first allocation of that class in its stack.
  void BindSelected(const Location& at, std::string_view slug);

  IpamStore& store_;
  OperationsAPI& operations_;
  Kind allocations_;
  Kind claims_;
  int next_prefix_ = 1;  // written by the kinds' fill, which runs under the store's lock
};

}  // namespace fake
