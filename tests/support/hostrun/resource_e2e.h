// The base of the end-to-end suites: the fake platform, the plugin binary started against it and configured
// with client credentials for the suite's stack, and the host's sequences for one resource instance in the
// suites' terms (JSON configurations, the one diagnostic of a failed step). Each test ends with exactly the
// errors it declares in expected_errors_ (none by default) and exactly the tolerated problems it declares
// through host_->ExpectTolerated.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/hostrun/session.h"
#include "tests/support/hostrun/state_path.h"
#include "tests/support/platform/platform.h"

namespace hostrun {

// Tolerated problems of one step as the host words them: a block planned unknown, since the platform fills
// it in ("plan", ".status"), and prior blocks kept for a block the configuration leaves out.
inline std::string UnknownBlock(std::string_view step, std::string_view block) {
  return std::string(step) + ": " + std::string(block) +
         ": attribute representing nested block must not be unknown itself; set nested attribute values to "
         "unknown instead";
}
inline std::string KeptBlocks(std::string_view step, std::string_view block, size_t count = 1) {
  return std::string(step) + ": " + std::string(block) + ": block count in plan (" + std::to_string(count) +
         ") disagrees with count in config (0)";
}

class ResourceE2E : public ::testing::Test {
 protected:
  explicit ResourceE2E(std::string stack) : stack_(std::move(stack)) {}

  void SetUp() override {
    auto session = StartSession(platform_.CAFile(), log_level_);
    ASSERT_TRUE(session) << session.error().message();
    plugin_ = std::move(session->plugin);
    host_ = std::move(session->host);
    auto diags = host_->Configure(Settings().dump());
    ASSERT_FALSE(HasError(diags)) << diags.front().summary;
  }
  void TearDown() override {
    if (host_) {
      EXPECT_THAT(host_->problems(), ::testing::ElementsAreArray(expected_errors_));
    }
    if (plugin_) plugin_->Stop();
  }

  // The provider settings: the platform's client, the suite's stack and the platform as base URL.
  nlohmann::json Settings() const {
    return {{"client_id", fake::Platform::kClientID},
            {"client_secret", fake::Platform::kClientSecret},
            {"stack_id", stack_},
            {"base_url", platform_.BaseURL()}};
  }

  sdk::cty::Value Config(std::string_view type, const nlohmann::json& config) {
    auto v = host_->Config(type, config.dump());
    EXPECT_TRUE(v) << v.error().message();
    return v.value_or(sdk::cty::Value());
  }
  // No object stored.
  Object Nothing(std::string_view type) {
    return {sdk::cty::NullVal(Config(type, nlohmann::json::object()).type()), ""};
  }

  Applied Apply(std::string_view type, const Object& current, const nlohmann::json& config) {
    auto applied = host_->Apply(type, current, Config(type, config));
    EXPECT_TRUE(applied) << applied.error().message();
    return applied.value_or(Applied());
  }
  // An apply from nothing that must succeed.
  Applied Create(std::string_view type, const nlohmann::json& config) {
    auto created = Apply(type, Nothing(type), config);
    for (const auto& d : created.diagnostics) ADD_FAILURE() << "create of " << type << ": " << d.summary;
    EXPECT_FALSE(created.object.state.IsNull());
    return created;
  }
  Action PlanAction(std::string_view type, const Object& current, const nlohmann::json& config) {
    auto plan = host_->Plan(type, current, Config(type, config));
    EXPECT_TRUE(plan) << plan.error().message();
    return plan ? plan->action : Action::NoOp;
  }

  // The diagnostics of the host's configuration check, each "error: <summary>" or "warning: <summary>".
  std::vector<std::string> Validate(std::string_view type, const nlohmann::json& config) {
    tfplugin5::ValidateResourceTypeConfig::Request request;
    request.set_type_name(std::string(type));
    auto encoded = testhost::Encode(**host_->schema().Resource(type), Config(type, config));
    EXPECT_TRUE(encoded) << encoded.error().message();
    if (!encoded) return {};
    *request.mutable_config() = *encoded;
    auto response =
        testhost::Call(plugin_->provider(), &tfplugin5::Provider::Stub::ValidateResourceTypeConfig, request);
    EXPECT_TRUE(response) << response.error().message();
    std::vector<std::string> out;
    if (!response) return out;
    for (const auto& d : response->diagnostics()) {
      out.push_back((d.severity() == tfplugin5::Diagnostic::ERROR ? "error: " : "warning: ") + d.summary());
    }
    return out;
  }

  // The requests of one method to one encoded path since the last ClearRequests.
  std::vector<fake::Request> Sent(std::string_view method, const std::string& path) {
    std::vector<fake::Request> out;
    for (auto& r : platform_.Requests(path)) {
      if (r.method == method) out.push_back(std::move(r));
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

  // The value at a dotted path ("container.0.port.1.protocol"), and the text at one of a stored object; both
  // throw when the path leads nowhere.
  static const sdk::cty::Value& At(const sdk::cty::Value& v, std::string_view path) {
    return hostrun::At(v, path);
  }
  static std::string Text(const Object& o, std::string_view path) { return At(o.state, path).AsString(); }
  static std::string Id(const Object& o) { return Text(o, "id"); }

  std::string stack_;
  std::string log_level_;  // TF_LOG of the plugin; set before SetUp
  fake::Platform platform_;
  std::unique_ptr<testhost::Plugin> plugin_;
  std::unique_ptr<Host> host_;
  // Errors the host is to find, as Host::problems() words them.
  std::vector<std::string> expected_errors_;
};

}  // namespace hostrun
