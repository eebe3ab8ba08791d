// The networking API of the fake Corvellan platform: networks and network policies per stack, and each
// network's subnets and routes, on one IpamStore that further kinds (allocations, claims, operations) can
// share through Store(). A network's create and update bodies are the network's members themselves; every
// other body, and every answer, is an envelope: {"network": {...}}, {"subnet": {...}} and so on.
//
// A network is named by its ID or its slug wherever a path names it, as the parent of subnets and routes
// too; answers carry its ID.
//
// Beyond what the store does for every kind, the platform fills in: a network's IP families when none are
// given ("IPv4", and "IPv6" with an IPv6 subnet), an IPv6 subnet for a network with the IPv6 family that
// gives none, and its virtual network identifier; a subnet's or route's slug when none is given; a route's
// network-slug annotation (the slug of its network) and its statuses ("RUNNING" with gateway addresses when
// it has gateway selectors, else "NO_GATEWAY"); and it leaves the empty lists a request gave out of a
// policy's `spec` member. A network that still holds subnets or routes cannot be deleted.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/platform/platform.h"
#include "tests/support/platform_ipam/ipam_store.h"

namespace fake {

class NetworkingAPI {
 public:
  static constexpr std::string_view kNetworks = "/ipam/v1/stacks/{stack_id}/networks";
  static constexpr std::string_view kNetwork = "/ipam/v1/stacks/{stack_id}/networks/{network_id}";
  static constexpr std::string_view kSubnets =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets";
  static constexpr std::string_view kSubnet =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/subnets/{subnet_id}";
  static constexpr std::string_view kRoutes = "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes";
  static constexpr std::string_view kRoute =
      "/ipam/v1alpha/stacks/{stack_id}/networks/{network_id}/routes/{route_id}";
  static constexpr std::string_view kPolicies = "/ipam/v1/stacks/{stack_id}/network_policies";
  static constexpr std::string_view kPolicy =
      "/ipam/v1/stacks/{stack_id}/network_policies/{network_policy_id}";
  // The annotation the platform puts on every route: the slug of the route's network.
  static constexpr std::string_view kNetworkSlugAnnotation = "networking.corvellan.com/network-slug";
  // The region of the statuses the platform reports for routes.
  static constexpr std::string_view kRegion = "ams";

  // Registers the routes on `platform`, which must outlive this object's use.
  explicit NetworkingAPI(Platform& platform);
  NetworkingAPI(const NetworkingAPI&) = delete;
  NetworkingAPI& operator=(const NetworkingAPI&) = delete;

  IpamStore& Store() { return store_; }
  const IpamStore& Store() const { return store_; }
  const Kind& Networks() const { return networks_; }
  const Kind& Subnets() const { return subnets_; }
  const Kind& Routes() const { return routes_; }
  const Kind& Policies() const { return policies_; }

  // Encoded paths of one object, as the client sends them.
  static std::string NetworkPath(std::string_view stack, std::string_view network);
  static std::string SubnetPath(std::string_view stack, std::string_view network, std::string_view subnet);
  static std::string RoutePath(std::string_view stack, std::string_view network, std::string_view route);
  static std::string PolicyPath(std::string_view stack, std::string_view policy);

 private:
  IpamStore store_;
  Kind networks_;
  Kind subnets_;
  Kind routes_;
  Kind policies_;
  int next_vni_ = 4096;  // written by the networks' fill, which runs under the store's lock
  int next_ipv6_ = 1;    // likewise
};

}  // namespace fake
