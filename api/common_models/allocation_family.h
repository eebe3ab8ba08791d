// The allocation family, written once for the workload and networking APIs: an allocation of address space
// with its spec, status, conditions and reclaim policy, and an allocation claim with its allocation choice,
// selector and resource binding. Both APIs name these records and their fields alike but build them on their
// own metadata, selector terms and enumerations, which `Types` names:
//
//   struct AllocationTypes {
//     using Metadata = ...;         // the API's metadata record with a resource name
//     using MatchExpression = ...;  // the API's selector term
//     using IPFamily = ...;         // the API's IP family enumeration
//     using ConditionStatus = ...;  // the API's condition status enumeration
//     using ReclaimAction = ...;    // the API's reclaim policy action enumeration
//   };
//
// So each API's records are distinct types.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/openapi/model.h"

namespace allocation_family {

namespace oa = sdk::openapi;

// What becomes of claimed addresses that are no longer used.
template <class Types>
struct ReclaimPolicy {
  std::optional<typename Types::ReclaimAction> Action{};
  std::string IdleRetentionPeriod{};  // a duration as text, carried as given

  static const oa::Table& Fields() {
    static const oa::Table table("V1ReclaimPolicy",
                                 {
                                     {"action", &ReclaimPolicy::Action},
                                     {"idleRetentionPeriod", &ReclaimPolicy::IdleRetentionPeriod},
                                 });
    return table;
  }
  bool operator==(const ReclaimPolicy&) const = default;
};

// One condition report of an allocation or a claim. Its transition time is held by value and always written,
// the zero instant (year 1) included; the zero instant is not checked.
template <class Types>
struct Condition {
  oa::DateTime LastTransitionTime{};
  std::string Message{};
  std::string ObservedVersion{};
  std::string Reason{};
  std::optional<typename Types::ConditionStatus> Status{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Condition", {
                                                    {"lastTransitionTime", &Condition::LastTransitionTime},
                                                    {"message", &Condition::Message},
                                                    {"observedVersion", &Condition::ObservedVersion},
                                                    {"reason", &Condition::Reason},
                                                    {"status", &Condition::Status},
                                                    {"type", &Condition::Type},
                                                });
    return table;
  }
  bool operator==(const Condition&) const = default;
};

// What an allocation asks for.
template <class Types>
struct AllocationSpec {
  std::string AllocationClass{};
  std::optional<typename Types::IPFamily> IPFamily{};
  std::int32_t PrefixLength{};
  std::optional<allocation_family::ReclaimPolicy<Types>> ReclaimPolicy{};
  oa::List<typename Types::MatchExpression> Selectors{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationSpec",
                                 {
                                     {"allocationClass", &AllocationSpec::AllocationClass},
                                     {"ipFamily", &AllocationSpec::IPFamily},
                                     {"prefixLength", &AllocationSpec::PrefixLength},
                                     {"reclaimPolicy", &AllocationSpec::ReclaimPolicy},
                                     {"selectors", &AllocationSpec::Selectors},
                                 });
    return table;
  }
  bool operator==(const AllocationSpec&) const = default;
};

// An allocation's state as the API reports it.
template <class Types>
struct AllocationStatus {
  oa::List<Condition<Types>> Conditions{};
  std::string ParentAllocation{};  // the allocation the prefix was taken from
  std::string Prefix{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationStatus",
                                 {
                                     {"conditions", &AllocationStatus::Conditions},
                                     {"parentAllocation", &AllocationStatus::ParentAllocation},
                                     {"prefix", &AllocationStatus::Prefix},
                                 });
    return table;
  }
  bool operator==(const AllocationStatus&) const = default;
};

// An allocation of address space.
template <class Types>
struct Allocation {
  std::string ID{};
  std::optional<typename Types::Metadata> Metadata{};
  std::string Name{};
  std::string Slug{};
  std::optional<AllocationSpec<Types>> Spec{};
  std::string StackID{};
  std::optional<AllocationStatus<Types>> Status{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Allocation", {
                                                     {"id", &Allocation::ID},
                                                     {"metadata", &Allocation::Metadata},
                                                     {"name", &Allocation::Name},
                                                     {"slug", &Allocation::Slug},
                                                     {"spec", &Allocation::Spec},
                                                     {"stackId", &Allocation::StackID},
                                                     {"status", &Allocation::Status},
                                                 });
    return table;
  }
  bool operator==(const Allocation&) const = default;
};

// A reference to another resource by type and name; the type is free text.
template <class Types>
struct TypedResourceReference {
  std::string Name{};
  std::string Type{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1TypedResourceReference", {
                                                                 {"name", &TypedResourceReference::Name},
                                                                 {"type", &TypedResourceReference::Type},
                                                             });
    return table;
  }
  bool operator==(const TypedResourceReference&) const = default;
};

// Selects an allocation by class and selector terms.
template <class Types>
struct ClaimAllocationSelector {
  std::string AllocationClass{};
  oa::List<typename Types::MatchExpression> MatchExpressions{};

  static const oa::Table& Fields() {
    static const oa::Table table("AllocationClaimSpecAllocationClaimSpecAllocationSelector",
                                 {
                                     {"allocationClass", &ClaimAllocationSelector::AllocationClass},
                                     {"matchExpressions", &ClaimAllocationSelector::MatchExpressions},
                                 });
    return table;
  }
  bool operator==(const ClaimAllocationSelector&) const = default;
};

// The allocation a claim takes from: by name, by selector or as a template. The record takes any mix of the
// three, or none.
template <class Types>
struct ClaimAllocation {
  std::string Name{};
  std::optional<ClaimAllocationSelector<Types>> Selector{};
  std::optional<Allocation<Types>> Template{};

  static const oa::Table& Fields() {
    static const oa::Table table("AllocationClaimSpecAllocationClaimSpecAllocation",
                                 {
                                     {"name", &ClaimAllocation::Name},
                                     {"selector", &ClaimAllocation::Selector},
                                     {"template", &ClaimAllocation::Template},
                                 });
    return table;
  }
  bool operator==(const ClaimAllocation&) const = default;
};

// What an allocation claim asks for.
template <class Types>
struct AllocationClaimSpec {
  std::optional<ClaimAllocation<Types>> Allocation{};
  std::optional<typename Types::IPFamily> IPFamily{};
  std::int32_t PrefixLength{};
  std::optional<allocation_family::ReclaimPolicy<Types>> ReclaimPolicy{};
  std::optional<TypedResourceReference<Types>> ResourceBinding{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaimSpec",
                                 {
                                     {"allocation", &AllocationClaimSpec::Allocation},
                                     {"ipFamily", &AllocationClaimSpec::IPFamily},
                                     {"prefixLength", &AllocationClaimSpec::PrefixLength},
                                     {"reclaimPolicy", &AllocationClaimSpec::ReclaimPolicy},
                                     {"resourceBinding", &AllocationClaimSpec::ResourceBinding},
                                 });
    return table;
  }
  bool operator==(const AllocationClaimSpec&) const = default;
};

// An allocation claim's state as the API reports it.
template <class Types>
struct AllocationClaimStatus {
  std::string Allocation{};  // the allocation the claim is bound to
  oa::List<Condition<Types>> Conditions{};
  std::string Prefix{};
  std::optional<TypedResourceReference<Types>> ResourceBinding{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaimStatus",
                                 {
                                     {"allocation", &AllocationClaimStatus::Allocation},
                                     {"conditions", &AllocationClaimStatus::Conditions},
                                     {"prefix", &AllocationClaimStatus::Prefix},
                                     {"resourceBinding", &AllocationClaimStatus::ResourceBinding},
                                 });
    return table;
  }
  bool operator==(const AllocationClaimStatus&) const = default;
};

// An allocation claim.
template <class Types>
struct AllocationClaim {
  std::string ID{};
  std::optional<typename Types::Metadata> Metadata{};
  std::string Name{};
  std::string Slug{};  // by which the operations address the claim within its stack
  std::optional<AllocationClaimSpec<Types>> Spec{};
  std::string StackID{};
  std::optional<AllocationClaimStatus<Types>> Status{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1AllocationClaim", {
                                                          {"id", &AllocationClaim::ID},
                                                          {"metadata", &AllocationClaim::Metadata},
                                                          {"name", &AllocationClaim::Name},
                                                          {"slug", &AllocationClaim::Slug},
                                                          {"spec", &AllocationClaim::Spec},
                                                          {"stackId", &AllocationClaim::StackID},
                                                          {"status", &AllocationClaim::Status},
                                                      });
    return table;
  }
  bool operator==(const AllocationClaim&) const = default;
};

}  // namespace allocation_family
