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

class AllocationE2E : public vpc_e2e::VpcE2E {
 protected:
  AllocationE2E() : operations_(platform_), allocations_(platform_, api_.Store(), operations_) {
    stack_ = kStack;
  }

  hostrun::Object Nothing(std::string_view type, const json&) { return VpcE2E::Nothing(type); }
  // A create or an update plans the status unknown, since the platform reports it afresh at the new
  // version: the host tolerates the unknown block in the plan and in the final plan.
  static std::vector<std::string> StatusAfresh() {
    return {hostrun::UnknownBlock("plan", ".status"), hostrun::UnknownBlock("final plan", ".status")};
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
  std::string LastOperation(std::string_view stack = kStack) const {
    auto names = operations_.Names(stack);
    return names.empty() ? std::string() : names.back();
  }

  fake::OperationsAPI operations_;
  fake::AllocationAPI allocations_;
};

}  // namespace allocation_e2e
