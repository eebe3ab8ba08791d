/*
 * Describes four kinds of networking object to a shared store and has the store serve them. A
 * request goes to the store, which calls the kind's fill on the object about to be stored; the
 * helpers at the top do the work several fills need. Subnets and routes point at the network kind
 * in place, and the networks' fill draws numbers from counters in this object through `this`, so
 * the object must stay where it was built. The path builders give tests the addresses of single
 * objects.
 */
#include "tests/support/platform_ipam/networking_api.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "tests/support/platform/json_api.h"

namespace fake {
namespace {

using nlohmann::json;

// A missing member, null or a value of another type counts as empty too, so callers may overwrite
// whatever is there.
bool EmptyText(const json& object, const char* member) {
  auto it = object.find(member);
  return it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty();
}

bool EmptyList(const json& object, const char* member) {
  auto it = object.find(member);
  return it == object.end() || !it->is_array() || it->empty();
}

// The slug the platform gives an object that names none: its name in lower case with dashes, and the
// number of its ID, so that two objects of one name still differ.
void DefaultSlug(json& object) {
  // A slug the request gave is kept. Otherwise "My Subnet!" with ID "sub-0003" becomes
  // "my-subnet-0003". The ID must be assigned before this runs.
  if (!EmptyText(object, "slug")) return;
  std::string slug;
  // unsigned char, because std::isalnum and std::tolower are undefined for negative values.
  for (unsigned char c : object.value("name", std::string())) {
    if (std::isalnum(c)) {
      // A run of other characters gives one dash, and none at the start.
      slug += static_cast<char>(std::tolower(c));
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
  }
  if (!slug.empty() && slug.back() != '-') slug += '-';
  std::string id = object.value("id", std::string());
  // Takes what follows the ID's first dash. An ID without one is used whole, since npos + 1 wraps
  // to 0. A name with no letter or digit leaves just the number.
  object["slug"] = slug + id.substr(id.find('-') + 1);
}

void ListsPresent(json& object, std::initializer_list<const char*> members) {
  for (const char* member : members) {
    // Null is treated like a missing member; any other value stays as the request gave it.
    if (!object.contains(member) || object[member].is_null()) object[member] = json::array();
  }
}

// The platform writes no empty list anywhere in a policy's `spec` member: the rules, selectors, address
// blocks and ports that a request gives as empty lists come back left out.
void DropEmptyLists(json& value) {
  if (value.is_array()) {
    // Only members of objects are dropped, never items of a list, so the positions of rules hold:
    // {"rules": [{"ports": []}]} becomes {"rules": [{}]}.
    for (json& item : value) DropEmptyLists(item);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end();) {
    if (it->is_array() && it->empty()) {
      // erase answers the iterator after the removed member, so only the other branch advances.
      it = value.erase(it);
    } else {
      DropEmptyLists(*it);
      ++it;
    }
  }
}

}  // namespace

NetworkingAPI::NetworkingAPI(Platform& platform) {
  networks_ = Kind{.name = "network",
                   .envelope = "network",
                   .bare_requests = true,
                   .id_prefix = "net",
                   .key_param = "network_id",
                   .alias_member = "slug",
                   .required = {"name", "slug", "rootSubnet"},
                   .owned = {"virtualNetworkIdentifier"},
                   .fill = [this](json& network, const json*) {
                     // The families are settled first because the subnet default below depends on
                     // them: an IPv6 subnet alone gives ["IPv4", "IPv6"].
                     if (EmptyList(network, "ipFamilies")) {
                       network["ipFamilies"] = json::array({"IPv4"});
                       if (!EmptyText(network, "ipv6Subnet")) network["ipFamilies"].push_back("IPv6");
                     }
                     const json& families = network["ipFamilies"];
                     if (EmptyText(network, "ipv6Subnet") &&
                         std::find(families.begin(), families.end(), "IPv6") != families.end()) {
                       // The counter is written in hex, so the first network gets fd00:0:1::/48
                       // and the tenth fd00:0:a::/48. A network that already has a subnet draws no
                       // number.
                       network["ipv6Subnet"] = fmt::format("fd00:0:{:x}::/48", next_ipv6_++);
                     }
                     // Fill runs on updates too; the check keeps the identifier a network got when
                     // it was created.
                     if (!network.contains("virtualNetworkIdentifier")) {
                       network["virtualNetworkIdentifier"] = next_vni_++;
                     }
                   }};
  subnets_ = Kind{.name = "subnet",
                  .envelope = "subnet",
                  .id_prefix = "sub",
                  .key_param = "subnet_id",
                  .parent = &networks_,
                  .parent_param = "network_id",
                  .parent_member = "networkId",
                  .required = {"name", "prefix"},
                  .fill = [](json& subnet, const json*) { DefaultSlug(subnet); }};
  routes_ = Kind{.name = "route",
                 .envelope = "route",
                 .id_prefix = "rt",
                 .key_param = "route_id",
                 .parent = &networks_,
                 .parent_param = "network_id",
                 .parent_member = "networkId",
                 .required = {"name"},
                 .owned = {"statuses"},
                 .fill = [](json& route, const json* network) {
                   DefaultSlug(route);
                   // Must come before the gateway selectors are read below, since operator[] would
                   // insert a missing one as null.
                   ListsPresent(route, {"destinationNetworks", "destinationPrefixes", "gatewaySelectors"});
                   // operator[] creates the metadata and annotations when they are missing. Other
                   // annotations of the route survive.
                   json& annotations = route["metadata"]["annotations"];
                   if (!annotations.is_object()) annotations = json::object();
                   // Routes have a parent kind, so `network` is not null here. The slug is copied
                   // at each write of the route; a later change to the network shows only after
                   // the route is written again.
                   annotations[std::string(kNetworkSlugAnnotation)] = network->value("slug", std::string());
                   json status = {{"region", kRegion}, {"gatewayIps", json::array()}};
                   if (route["gatewaySelectors"].empty()) {
                     status["state"] = "NO_GATEWAY";
                   } else {
                     status["state"] = "RUNNING";
                     for (size_t i = 0; i < route["gatewaySelectors"].size(); ++i) {
                       status["gatewayIps"].push_back(fmt::format("10.255.0.{}", i + 1));
                     }
                   }
                   route["statuses"] = json::array({std::move(status)});
                 }};
  policies_ = Kind{.name = "network policy",
                   .envelope = "networkPolicy",
                   .id_prefix = "np",
                   .key_param = "network_policy_id",
                   .required = {"name", "slug"},
                   .fill = [](json& policy, const json*) {
                     // Empty lists outside `spec` stay.
                     if (policy.contains("spec")) DropEmptyLists(policy["spec"]);
                   }};

  // Served only once the kinds are complete. Networks are updated by PATCH, keeping members left
  // out; the other kinds by PUT, where the request is the whole object.
  store_.Serve(platform, networks_, std::string(kNetworks), std::string(kNetwork), "PATCH");
  store_.Serve(platform, subnets_, std::string(kSubnets), std::string(kSubnet), "PUT");
  store_.Serve(platform, routes_, std::string(kRoutes), std::string(kRoute), "PUT");
  store_.Serve(platform, policies_, std::string(kPolicies), std::string(kPolicy), "PUT");
}

// These builders spell out the route patterns of the header again, so a change to one needs the
// other. Subnets and routes are under v1alpha, networks and policies under v1.
std::string NetworkingAPI::NetworkPath(std::string_view stack, std::string_view network) {
  return fmt::format("/ipam/v1/stacks/{}/networks/{}", PathSegment(stack), PathSegment(network));
}

std::string NetworkingAPI::SubnetPath(std::string_view stack, std::string_view network,
                                      std::string_view subnet) {
  return fmt::format("/ipam/v1alpha/stacks/{}/networks/{}/subnets/{}", PathSegment(stack),
                     PathSegment(network), PathSegment(subnet));
}

std::string NetworkingAPI::RoutePath(std::string_view stack, std::string_view network,
                                     std::string_view route) {
  return fmt::format("/ipam/v1alpha/stacks/{}/networks/{}/routes/{}", PathSegment(stack),
                     PathSegment(network), PathSegment(route));
}

std::string NetworkingAPI::PolicyPath(std::string_view stack, std::string_view policy) {
  return fmt::format("/ipam/v1/stacks/{}/network_policies/{}", PathSegment(stack), PathSegment(policy));
}

}  // namespace fake
