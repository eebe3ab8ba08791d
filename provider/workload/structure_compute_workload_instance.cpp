/*
 * Turns one returned workload instance into a single block from the record alone, with no resource
 * data, so the current order plays no part. The container, init container and virtual machine maps
 * share one helper that calls the plain form for each entry, while network interfaces are gathered
 * in a loop of their own. Nothing is kept between calls.
 */
#include "provider/workload/structure_compute_workload_instance.h"

#include <string>
#include <vector>

#include "provider/common/flatten_values.h"
#include "provider/common/structure_core.h"
#include "provider/workload/structure_compute_workload_flatten.h"

namespace provider {
namespace {

using namespace flatten;

// The function pointer fixes Spec, so one template serves both kinds of item. An absent map gives
// the same empty block list as an empty one.
template <class Map, class Spec>
cty::Value Plain(const std::optional<Map>& items,
                 cty::Value (*flattenItem)(const std::string&, const Spec&)) {
  std::vector<cty::Value> blocks;
  if (items) {
    for (const auto& [name, spec] : *items) blocks.push_back(flattenItem(name, spec));
  }
  return Blocks(std::move(blocks));
}

}  // namespace

cty::Value flattenComputeWorkloadNetworkInterfaceStatus(const Workloadv1NetworkInterfaceStatus& status) {
  return Block({
      {"network", Text(status.Network)},
      {"ip_address", Text(status.IPAddress)},
      {"ip_address_aliases", flattenStringArray(status.IPAddressAliases)},
      {"gateway", Text(status.Gateway)},
      {"ipv6_address", Text(status.IPV6Address)},
      {"ipv6_address_aliases", flattenStringArray(status.IPV6AddressAliases)},
      {"ipv6_gateway", Text(status.IPV6Gateway)},
  });
}

cty::Value flattenComputeWorkloadInstance(const Workloadv1Instance& instance) {
  std::vector<cty::Value> interfaces;
  // The temporary list from value_or lives until the loop ends, and an absent list gives no
  // passes.
  for (const auto& status :
       instance.NetworkInterfaces.value_or(std::vector<std::optional<Workloadv1NetworkInterfaceStatus>>{})) {
    // List entries are optional: of three with a null second, two blocks remain and the third
    // moves up to index 1.
    if (status) interfaces.push_back(flattenComputeWorkloadNetworkInterfaceStatus(*status));
  }
  return Block({
      {"name", Text(instance.Name)},
      {"ip_address", Text(instance.IPAddress)},
      {"external_ip_address", Text(instance.ExternalIPAddress)},
      {"ipv6_address", Text(instance.IPV6Address)},
      {"external_ipv6_address", Text(instance.ExternalIPV6Address)},
      {"reason", Text(instance.Reason)},
      {"message", Text(instance.Message)},
      {"phase", Text(instance.Phase ? instance.Phase->str() : std::string())},
      {"container", Plain(instance.Containers, &flattenComputeWorkloadContainer)},
      {"init_container", Plain(instance.InitContainers, &flattenComputeWorkloadContainer)},
      {"virtual_machine", Plain(instance.VirtualMachines, &flattenComputeWorkloadVirtualMachine)},
      {"network_interface", Blocks(std::move(interfaces))},
  });
}

}  // namespace provider
