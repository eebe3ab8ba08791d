// The fixture of the networking resources' suites (networks, subnets, routes, network policies, allocations
// and claims, and the planning runs over them): the plugin binary driven through the real protocol by the
// test host against the fake networking API, every answer judged by the host's checks.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tests/support/hostrun/resource_e2e.h"
#include "tests/support/platform_ipam/networking_api.h"

namespace vpc_e2e {

using hostrun::Action;
using nlohmann::json;
using sdk::cty::Value;

inline constexpr const char* kStack = "stack-e2e";
inline constexpr const char* kNetwork = "corvellan_compute_vpc_network";
inline constexpr const char* kSubnet = "corvellan_compute_vpc_network_subnet";
inline constexpr const char* kRoute = "corvellan_compute_vpc_route";

class VpcE2E : public hostrun::ResourceE2E {
 protected:
  VpcE2E() : ResourceE2E(kStack), api_(platform_) {}

  // A network created through the API, as a subnet or route configuration refers to it.
  std::string SeedNetwork(const std::string& slug = "core");

  // The JSON body of the only request of one method to one encoded path since the last ClearRequests.
  json Body(std::string_view method, const std::string& path);

  // A state map or list of strings as JSON.
  static json Strings(const Value& v);

  fake::NetworkingAPI api_;
};

// A reply of the platform's error status.
fake::Reply StatusReply(int http, int code, std::string_view message);

}  // namespace vpc_e2e
