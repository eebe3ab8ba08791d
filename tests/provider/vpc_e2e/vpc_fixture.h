// The fixture of the network, subnet, route and network policy suites: the plugin binary driven through the
// real protocol by the test host against the fake networking API, every answer judged by the host's checks.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/host/plugin.h"
#include "tests/support/hostrun/host_run.h"
#include "tests/support/hostrun/session.h"
#include "tests/support/platform/platform.h"
#include "tests/support/platform_ipam/networking_api.h"

namespace vpc_e2e {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;

inline constexpr const char* kStack = "stack-e2e";
inline constexpr const char* kNetwork = "corvellan_compute_vpc_network";
inline constexpr const char* kSubnet = "corvellan_compute_vpc_network_subnet";
inline constexpr const char* kRoute = "corvellan_compute_vpc_route";

class VpcE2E : public ::testing::Test {
 protected:
  VpcE2E() : api_(platform_) {}

  void SetUp() override;
  // Exactly the errors the test declared in expected_errors_, and exactly the tolerated problems it declared
  // through host_->ExpectTolerated.
  void TearDown() override;

  Value Config(std::string_view type, const json& config);
  hostrun::Object Nothing(std::string_view type);
  hostrun::Applied Apply(std::string_view type, const hostrun::Object& current, const json& config);
  // A create that must succeed.
  hostrun::Applied Create(std::string_view type, const json& config);
  Action PlanAction(std::string_view type, const hostrun::Object& current, const json& config);

  // A network created through the API, as a subnet or route configuration refers to it.
  std::string SeedNetwork(const std::string& slug = "core");

  // The requests of one method to one encoded path since the last ClearRequests.
  std::vector<fake::Request> Sent(std::string_view method, const std::string& path);
  // The JSON body of the only such request.
  json Body(std::string_view method, const std::string& path);

  static std::string Id(const hostrun::Object& o);
  static const Value& At(const Value& v, std::string_view path);
  static std::string Text(const hostrun::Object& o, std::string_view path);
  // A state map or list of strings as JSON.
  static json Strings(const Value& v);

  // The stack the provider is configured for; a derived fixture may change it before SetUp.
  std::string stack_ = kStack;
  fake::Platform platform_;
  fake::NetworkingAPI api_;
  std::unique_ptr<testhost::Plugin> plugin_;
  std::unique_ptr<hostrun::Host> host_;
  // Errors the host is to find, as Host::problems() words them.
  std::vector<std::string> expected_errors_;
};

// A reply of the platform's error status.
fake::Reply StatusReply(int http, int code, std::string_view message);

}  // namespace vpc_e2e
