// The fixtures of the subnet and route suites: a network seeded through the API, the child's configuration
// and the paths it is sent to. Each also answers the same few questions, so that one typed suite covers what
// the two children do alike.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/vpc_e2e/vpc_fixture.h"

namespace vpc_e2e {

// What both fixtures share: the network seeded before each test, and the paths of the children under it.
class NetworkChildE2EBase : public VpcE2E {
 protected:
  void SetUp() override {
    VpcE2E::SetUp();
    network_ = SeedNetwork();
  }

  // The collection of `children` ("subnets", "routes") under the seeded network.
  std::string CollectionOf(std::string_view children) const {
    return std::string("/ipam/v1alpha/stacks/") + kStack + "/networks/" + network_ + "/" +
           std::string(children);
  }
  // The child's own ID: the part of its resource ID after the network's.
  static std::string OwnID(const hostrun::Object& o) {
    std::string id = Id(o);
    return id.substr(id.find('/') + 1);
  }

  std::string network_;
};

class SubnetE2E : public NetworkChildE2EBase {
 public:
  // What the suite over both children (network_child_e2e_test.cpp) asks of each.
  static constexpr const char* kType = kSubnet;
  static constexpr std::string_view kWhat = "subnet";
  static constexpr std::string_view kOne = fake::NetworkingAPI::kSubnet;

 protected:
  json Subnet() const { return {{"name", "Front end"}, {"network_id", network_}, {"prefix", "10.0.1.0/24"}}; }
  std::string Collection() const { return CollectionOf("subnets"); }
  std::string Path(const hostrun::Object& o) const {
    return fake::NetworkingAPI::SubnetPath(kStack, network_, OwnID(o));
  }

  json Sample() const { return Subnet(); }
  hostrun::Applied CreateSample() { return Create(kSubnet, Subnet()); }
  std::vector<std::string> Stored() const { return api_.Store().Keys(api_.Subnets(), {kStack, network_}); }
};

inline const std::string kSlugAnnotation(fake::NetworkingAPI::kNetworkSlugAnnotation);

class RouteE2E : public NetworkChildE2EBase {
 public:
  static constexpr const char* kType = kRoute;
  static constexpr std::string_view kWhat = "route";
  static constexpr std::string_view kOne = fake::NetworkingAPI::kRoute;

 protected:
  json Route() const {
    return json::parse(fmt::format(R"({{
      "name": "Out", "network_id": "{}", "destination_prefixes": ["0.0.0.0/0", "10.9.0.0/16"],
      "gateway_selectors": [{{"interface_selectors": [
        {{"key": "role", "operator": "In", "values": ["gw", "edge"]}},
        {{"key": "zone", "operator": "NotIn", "values": ["b"]}}]}}],
      "annotations": {{"owner": "net-team"}}}})",
                                   network_));
  }
  std::string Collection() const { return CollectionOf("routes"); }
  std::string Path(const hostrun::Object& o) const {
    return fake::NetworkingAPI::RoutePath(kStack, network_, OwnID(o));
  }

  // A create that must succeed. The platform adds its network-slug annotation to the planned annotations,
  // which the host tolerates from a provider of the legacy type system.
  hostrun::Applied CreateRoute(const json& config) {
    host_->ExpectTolerated({config.contains("annotations")
                                ? "apply: .annotations[\"" + kSlugAnnotation + "\"]: new element \"" +
                                      kSlugAnnotation + "\" has appeared"
                                : "apply: .annotations: was null, but now {" + kSlugAnnotation + " = \"" +
                                      SlugOf(config) + "\"}"});
    return Create(kRoute, config);
  }
  std::string SlugOf(const json& config) const {
    return api_.Store().Find(api_.Networks(), {kStack}, config["network_id"].get<std::string>())->at("slug");
  }

  json Sample() const { return Route(); }
  hostrun::Applied CreateSample() { return CreateRoute(Route()); }
  std::vector<std::string> Stored() const { return api_.Store().Keys(api_.Routes(), {kStack, network_}); }
};

}  // namespace vpc_e2e
