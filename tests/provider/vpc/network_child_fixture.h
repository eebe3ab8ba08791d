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

class SubnetE2E : public VpcE2E {
 public:
  // What the suite over both children (network_child_e2e_test.cpp) asks of each.
  static constexpr const char* kType = kSubnet;
  static constexpr std::string_view kWhat = "subnet";
  static constexpr std::string_view kOne = fake::NetworkingAPI::kSubnet;

 protected:
  void SetUp() override {
    VpcE2E::SetUp();
    network_ = SeedNetwork();
  }

  json Subnet() const { return {{"name", "Front end"}, {"network_id", network_}, {"prefix", "10.0.1.0/24"}}; }
  std::string Collection() const {
    return std::string("/ipam/v1alpha/stacks/") + kStack + "/networks/" + network_ + "/subnets";
  }
  std::string Path(const hostrun::Object& o) const {
    std::string id = Id(o);
    return fake::NetworkingAPI::SubnetPath(kStack, network_, id.substr(id.find('/') + 1));
  }

  json Sample() const { return Subnet(); }
  hostrun::Applied CreateSample() { return Create(kSubnet, Subnet()); }
  std::vector<std::string> Stored() const { return api_.Store().Keys(api_.Subnets(), {kStack, network_}); }

  std::string network_;
};

inline const std::string kSlugAnnotation(fake::NetworkingAPI::kNetworkSlugAnnotation);

class RouteE2E : public VpcE2E {
 public:
  static constexpr const char* kType = kRoute;
  static constexpr std::string_view kWhat = "route";
  static constexpr std::string_view kOne = fake::NetworkingAPI::kRoute;

 protected:
  void SetUp() override {
    VpcE2E::SetUp();
    network_ = SeedNetwork();
  }

  json Route() const {
    return json::parse(fmt::format(R"({{
      "name": "Out", "network_id": "{}", "destination_prefixes": ["0.0.0.0/0", "10.9.0.0/16"],
      "gateway_selectors": [{{"interface_selectors": [
        {{"key": "role", "operator": "In", "values": ["gw", "edge"]}},
        {{"key": "zone", "operator": "NotIn", "values": ["b"]}}]}}],
      "annotations": {{"owner": "net-team"}}}})",
                                   network_));
  }
  std::string Collection() const {
    return std::string("/ipam/v1alpha/stacks/") + kStack + "/networks/" + network_ + "/routes";
  }
  std::string Path(const hostrun::Object& o) const {
    std::string id = Id(o);
    return fake::NetworkingAPI::RoutePath(kStack, network_, id.substr(id.find('/') + 1));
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

  std::string network_;
};

}  // namespace vpc_e2e
