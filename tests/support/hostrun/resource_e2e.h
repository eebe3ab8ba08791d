// The base of the end-to-end suites of one resource type: the fake platform, a session of the plugin binary
// configured against it, and the host's sequences for one resource instance in the suite's terms (JSON
// configurations, the one diagnostic of a failed step). Every problem the host's checks find fails the test
// unless the test declared it in expected_problems_.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/host/rpc.h"
#include "tests/support/hostrun/session.h"
#include "tests/support/platform/platform.h"

namespace hostrun {

class ResourceE2E : public ::testing::Test {
 protected:
  ResourceE2E(std::string type, std::string stack) : type_(std::move(type)), stack_(std::move(stack)) {}

  void SetUp() override {
    auto session = Session::Start(platform_, stack_, log_level_);
    ASSERT_TRUE(session) << session.error().message();
    session_ = *std::move(session);
    host_ = session_.host.get();
  }
  void TearDown() override {
    if (host_) {
      EXPECT_EQ(host_->problems(), expected_problems_);
    }
    if (session_.plugin) session_.plugin->Stop();
  }

  sdk::cty::Value Config(const nlohmann::json& config) {
    auto v = host_->Config(type_, config.dump());
    EXPECT_TRUE(v) << v.error().message();
    return v.value_or(sdk::cty::Value());
  }
  // No object stored.
  Object Nothing() { return {sdk::cty::NullVal(Config(nlohmann::json::object()).type()), ""}; }

  Applied Apply(const Object& current, const nlohmann::json& config) {
    auto applied = host_->Apply(type_, current, Config(config));
    EXPECT_TRUE(applied) << applied.error().message();
    return applied.value_or(Applied());
  }
  // An apply from nothing that must succeed.
  Applied Create(const nlohmann::json& config) {
    auto created = Apply(Nothing(), config);
    EXPECT_THAT(created.diagnostics, ::testing::IsEmpty());
    return created;
  }
  Action PlanAction(const Object& current, const nlohmann::json& config) {
    auto plan = host_->Plan(type_, current, Config(config));
    EXPECT_TRUE(plan) << plan.error().message();
    return plan ? plan->action : Action::NoOp;
  }

  // The diagnostics of the host's configuration check, each "error: <summary>" or "warning: <summary>".
  std::vector<std::string> Validate(const nlohmann::json& config) {
    const auto& block = **session_.schema.Resource(type_);
    tfplugin5::ValidateResourceTypeConfig::Request request;
    request.set_type_name(type_);
    *request.mutable_config() = *testhost::Encode(block, Config(config));
    auto response = testhost::Call(session_.plugin->provider(),
                                   &tfplugin5::Provider::Stub::ValidateResourceTypeConfig, request);
    EXPECT_TRUE(response) << response.error().message();
    std::vector<std::string> out;
    if (!response) return out;
    for (const auto& d : response->diagnostics()) {
      out.push_back((d.severity() == tfplugin5::Diagnostic::ERROR ? "error: " : "warning: ") + d.summary());
    }
    return out;
  }

  // The one diagnostic of a step, which must be an error without detail.
  static std::string OnlyError(const Diagnostics& diags) {
    EXPECT_EQ(diags.size(), 1u);
    if (diags.empty()) return "(no diagnostic)";
    EXPECT_TRUE(diags[0].error);
    EXPECT_EQ(diags[0].detail, "");
    return diags[0].summary;
  }

  // A top-level text attribute of a stored object: "(none)" without an object, "(null)" when unset.
  static std::string Text(const Object& o, std::string_view key) {
    const sdk::cty::Value* v = o.state.IsNull() ? nullptr : o.state.Attr(key);
    return v == nullptr ? "(none)" : v->IsNull() ? "(null)" : v->AsString();
  }
  static std::string Id(const Object& o) { return Text(o, "id"); }

  std::string type_;
  std::string stack_;
  std::string log_level_;  // TF_LOG of the plugin; set before SetUp
  fake::Platform platform_;
  Session session_;
  Host* host_ = nullptr;
  hostcheck::Problems expected_problems_;
};

}  // namespace hostrun
