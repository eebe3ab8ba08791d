// The plugin binary driven by the test host against the fake platform's allocations, claims and operations,
// with the provider configured for one stack. Every answer is judged as the host judges it; a test declares
// the tolerated problems it expects.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/hostrun/session.h"
#include "tests/support/hostrun/state_path.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_ipam/allocation_api.h"

namespace allocation_e2e {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;

inline constexpr const char* kAllocation = "corvellan_compute_network_allocation";
inline constexpr const char* kClaim = "corvellan_compute_network_allocation_claim";
// Stack IDs as the platform makes them: hexadecimal, so that operation names shorten.
inline constexpr const char* kStack = "5ac0-0001";
inline constexpr const char* kOtherStack = "5ac0-0002";

class AllocationE2E : public ::testing::Test {
 protected:
  AllocationE2E() : operations_(platform_), api_(platform_, store_, operations_) {}

  void SetUp() override { Start(kStack); }
  void TearDown() override {
    if (host_) {
      EXPECT_THAT(host_->problems(), ::testing::IsEmpty());
    }
    if (plugin_) plugin_->Stop();
  }

  // Starts the plugin and configures it for `stack`.
  void Start(std::string_view stack) {
    auto session = hostrun::StartSession(platform_.CAFile());
    ASSERT_TRUE(session) << session.error().message();
    plugin_ = std::move(session->plugin);
    host_ = std::move(session->host);
    json settings = {{"client_id", fake::Platform::kClientID},
                     {"client_secret", fake::Platform::kClientSecret},
                     {"stack_id", stack},
                     {"base_url", platform_.BaseURL()}};
    auto diags = host_->Configure(settings.dump());
    ASSERT_FALSE(hostrun::HasError(diags)) << diags.front().summary;
  }

  Value Config(std::string_view type, const json& config) {
    auto v = host_->Config(type, config.dump());
    EXPECT_TRUE(v) << v.error().message();
    return v.value_or(Value());
  }
  hostrun::Object Nothing(std::string_view type, const json& config) {
    return {sdk::cty::NullVal(Config(type, config).type()), ""};
  }
  hostrun::Applied Apply(std::string_view type, const hostrun::Object& current, const json& config) {
    auto applied = host_->Apply(type, current, Config(type, config));
    EXPECT_TRUE(applied) << applied.error().message();
    return applied.value_or(hostrun::Applied());
  }
  // A create that succeeds; the platform's status block appears in the apply, where the plan could only
  // leave it out.
  hostrun::Applied Create(std::string_view type, const json& config) {
    host_->ExpectTolerated({"apply: .status: block count changed from 0 to 1"});
    auto created = Apply(type, Nothing(type, config), config);
    EXPECT_THAT(created.diagnostics, ::testing::IsEmpty());
    return created;
  }
  hostrun::Planned Plan(std::string_view type, const hostrun::Object& current, const json& config) {
    auto plan = host_->Plan(type, current, Config(type, config));
    EXPECT_TRUE(plan) << plan.error().message();
    return plan.value_or(hostrun::Planned());
  }
  // The plan of a configuration that leaves out the status the state holds: it keeps the status, which the
  // host tolerates.
  Action SettledPlan(std::string_view type, const hostrun::Object& current, const json& config) {
    host_->ExpectTolerated({"plan: .status: block count in plan (1) disagrees with count in config (0)"});
    return Plan(type, current, config).action;
  }

  // The requests since the last ClearRequests, as "<method> <path>", the token endpoint left out.
  std::vector<std::string> Trail() {
    std::vector<std::string> out;
    for (const auto& r : platform_.Requests()) {
      if (r.path != fake::Platform::kTokenPath) out.push_back(r.method + " " + r.path);
    }
    return out;
  }
  // The body of the one request of `method` to `path`.
  json Body(std::string_view method, const std::string& path) {
    std::vector<json> bodies;
    for (const auto& r : platform_.Requests(path)) {
      if (r.method == method) bodies.push_back(json::parse(r.body));
    }
    EXPECT_EQ(bodies.size(), 1u) << method << " " << path;
    return bodies.empty() ? json() : bodies.front();
  }

  static std::string Id(const hostrun::Object& o) { return o.state.Attr("id")->AsString(); }
  // The value at a dotted path of the state ("status.0.conditions.0.type").
  static const Value& At(const Value& v, std::string_view path) { return hostrun::At(v, path); }
  static std::string Text(const hostrun::Object& o, std::string_view path) {
    return At(o.state, path).AsString();
  }
  static std::string WaitPath(std::string_view stack, const std::string& name) {
    return fake::OperationsAPI::WaitPath(stack, name);
  }
  std::string LastOperation(std::string_view stack = kStack) const {
    auto names = operations_.Names(stack);
    return names.empty() ? std::string() : names.back();
  }

  fake::Platform platform_;
  fake::IpamStore store_;
  fake::OperationsAPI operations_;
  fake::AllocationAPI api_;
  std::unique_ptr<testhost::Plugin> plugin_;
  std::unique_ptr<hostrun::Host> host_;
};

}  // namespace allocation_e2e
