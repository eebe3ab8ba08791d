// The fixture of the planning suites: the plugin binary driven by the test host against the fake platform's
// networking, allocation and workload services, with whole runs over several resources that refer to one
// another (tests/support/hostrun/run.h) besides the sequences for one resource.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/schema/read_form.h"
#include "tests/support/vpc_e2e/vpc_fixture.h"
#include "tests/support/hostrun/run.h"
#include "tests/support/platform_ipam/allocation_api.h"
#include "tests/support/platform_ipam/operations_api.h"
#include "tests/support/platform_workload/workload_api.h"

namespace planning_e2e {

using hostrun::Action;
using hostrun::KeptBlocks;
using hostrun::UnknownBlock;
using nlohmann::json;

inline constexpr const char* kAllocation = "corvellan_compute_network_allocation";
inline constexpr const char* kNetwork = vpc_e2e::kNetwork;
inline constexpr const char* kSubnet = vpc_e2e::kSubnet;
inline constexpr const char* kRoute = vpc_e2e::kRoute;
inline constexpr const char* kWorkload = "corvellan_compute_workload";
inline constexpr const char* kPolicy = "corvellan_compute_network_policy";
// A stack named as the platform names stacks, so that operation names shorten.
inline constexpr const char* kStack = "5ac0-0001";
inline constexpr std::string_view kAssignments = ".network_interface[0].assignments";

class PlanningE2E : public vpc_e2e::VpcE2E {
 protected:
  PlanningE2E() : operations_(platform_), allocations_(platform_, api_.Store(), operations_), workloads_(platform_) {
    stack_ = kStack;
  }

  // A resource of a run, stored as `current` holds it under its name (nothing when it holds none).
  hostrun::RunResource Resource(std::string name, std::string_view type, const json& config,
                                const std::map<std::string, hostrun::Object>& current = {}) {
    auto stored = current.find(name);
    return {std::move(name), std::string(type), stored == current.end() ? Nothing(type) : stored->second,
            Config(type, config)};
  }

  // A run that must succeed: each resource's object afterwards, by name.
  std::map<std::string, hostrun::Object> Run(const std::vector<hostrun::RunResource>& resources) {
    std::map<std::string, hostrun::Object> out;
    auto run = hostrun::ApplyRun(*host_, resources);
    EXPECT_TRUE(run) << run.error().message();
    if (!run) return out;
    for (size_t i = 0; i < resources.size(); ++i) out[resources[i].name] = run->applied[i].object;
    return out;
  }

  // The plans of a plan walk that must succeed, by name.
  std::map<std::string, hostrun::Planned> PlanAll(const std::vector<hostrun::RunResource>& resources) {
    std::map<std::string, hostrun::Planned> out;
    auto plans = hostrun::PlanRun(*host_, resources);
    EXPECT_TRUE(plans) << plans.error().message();
    if (!plans) return out;
    for (size_t i = 0; i < resources.size(); ++i) out[resources[i].name] = (*plans)[i];
    return out;
  }
  std::vector<Action> Actions(const std::vector<hostrun::RunResource>& resources) {
    std::vector<Action> out;
    for (const auto& [name, plan] : PlanAll(resources)) out.push_back(plan.action);
    return out;
  }

  fake::OperationsAPI operations_;
  fake::AllocationAPI allocations_;
  fake::WorkloadAPI workloads_;
};

}  // namespace planning_e2e
