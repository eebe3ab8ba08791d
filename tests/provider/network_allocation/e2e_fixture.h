// The networking fixture with the fake platform's allocations, claims and long-running operations on its
// store, and the provider configured for a stack named as the platform names stacks (hexadecimal, so that
// operation names shorten). A test declares the tolerated problems it expects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/platform_ipam/allocation_api.h"
#include "tests/support/vpc_e2e/vpc_fixture.h"

namespace allocation_e2e {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;

inline constexpr const char* kAllocation = "corvellan_compute_network_allocation";
inline constexpr const char* kClaim = "corvellan_compute_network_allocation_claim";
inline constexpr const char* kStack = "5ac0-0001";
inline constexpr const char* kOtherStack = "5ac0-0002";

// The two kinds of objects, each with a configuration that a create accepts.
struct Kind {
  const char* type;
  const char* what;  // as the messages name it
  std::string collection;
  std::string object;
  json config;
};

inline std::vector<Kind> Kinds() {
  return {
      {kAllocation, "network allocation", std::string(fake::AllocationAPI::kAllocations),
       std::string(fake::AllocationAPI::kAllocation), json::parse(R"({
         "name": "Edge", "slug": "edge", "allocation_class": "public", "ip_family": "IPv4",
         "prefix_length": 28, "reclaim_policy": [{"action": "DELETE"}]})")},
      {kClaim, "network allocation claim", std::string(fake::AllocationAPI::kClaims),
       std::string(fake::AllocationAPI::kClaim), json::parse(R"({
         "name": "Edge", "slug": "edge", "ip_family": "IPv4", "prefix_length": 32,
         "allocation": [{"name": "pool"}]})")},
  };
}

class AllocationE2E : public vpc_e2e::VpcE2E {
 protected:
  AllocationE2E() : operations_(platform_), allocations_(platform_, api_.Store(), operations_) {
    stack_ = kStack;
  }

  hostrun::Object Nothing(std::string_view type, const json&) { return VpcE2E::Nothing(type); }
  // An update plans the status's conditions unknown, since the platform reports them afresh at the new
  // version, and keeps the rest of the status, which the configuration leaves out: the host tolerates the
  // kept block in the plan and in the final plan.
  static std::vector<std::string> StatusAfresh() {
    return {hostrun::KeptBlocks("plan", ".status"), hostrun::KeptBlocks("final plan", ".status")};
  }
  // A create plans unknown, beside the status, every block the platform fills in that the configuration
  // leaves out (a claim's reclaim policy and resource binding).
  static std::vector<std::string> CreatedAfresh(std::string_view type, const json& config) {
    std::vector<std::string> blocks;
    if (type == kClaim) {
      for (const char* block : {"reclaim_policy", "resource_binding"}) {
        if (!config.contains(block)) blocks.push_back(std::string(".") + block);
      }
    }
    blocks.push_back(".status");
    std::vector<std::string> out;
    for (const char* step : {"plan", "final plan"}) {
      for (const std::string& block : blocks) out.push_back(hostrun::UnknownBlock(step, block));
    }
    return out;
  }
  // A create that succeeds.
  hostrun::Applied Create(std::string_view type, const json& config) {
    host_->ExpectTolerated(CreatedAfresh(type, config));
    return VpcE2E::Create(type, config);
  }
  hostrun::Planned Plan(std::string_view type, const hostrun::Object& current, const json& config) {
    auto plan = host_->Plan(type, current, Config(type, config));
    EXPECT_TRUE(plan) << plan.error().message();
    return plan.value_or(hostrun::Planned());
  }
  // The plan of a configuration that leaves out the status the state holds: it keeps the status, which the
  // host tolerates.
  Action SettledPlan(std::string_view type, const hostrun::Object& current, const json& config) {
    host_->ExpectTolerated({hostrun::KeptBlocks("plan", ".status")});
    return PlanAction(type, current, config);
  }

  // The requests since the last ClearRequests, as "<method> <path>", the token endpoint left out.
  std::vector<std::string> Trail() {
    std::vector<std::string> out;
    for (const auto& r : platform_.Requests()) {
      if (r.path != fake::Platform::kTokenPath) out.push_back(r.method + " " + r.path);
    }
    return out;
  }
  static std::string WaitPath(std::string_view stack, const std::string& name) {
    return fake::OperationsAPI::WaitPath(stack, name);
  }
  // The wait requests since the last ClearRequests.
  size_t Waits() {
    size_t waits = 0;
    for (const std::string& r : Trail()) waits += r.ends_with("/wait") ? 1 : 0;
    return waits;
  }
  // How many objects of `type` the platform holds in the stack.
  size_t Stored(std::string_view type) const {
    const fake::Kind& kind = type == kAllocation ? allocations_.Allocations() : allocations_.Claims();
    return api_.Store().Keys(kind, fake::Location{kStack}).size();
  }
  std::string LastOperation(std::string_view stack = kStack) const {
    auto names = operations_.Names(stack);
    return names.empty() ? std::string() : names.back();
  }

  fake::OperationsAPI operations_;
  fake::AllocationAPI allocations_;
};

}  // namespace allocation_e2e
