// Conversion between the state of `corvellan_compute_vpc_network_subnet` and the networking API's subnet
// record, and the subnet's resource ID: its network's ID, "/" and its own ID.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "api/ipam/ipam_models/network_network_subnet.h"
#include "sdk/base/error.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkNetworkSubnet;

std::string formatNetworkSubnetID(std::string_view network_id, std::string_view subnet_id);
// The network ID and the subnet ID; anything but two non-empty parts fails.
sdk::Result<std::pair<std::string, std::string>> parseNetworkSubnetID(std::string_view id);

// Name, slug, network ID, prefix and metadata as configured; the ID and stack stay empty.
NetworkNetworkSubnet convertComputeNetworkSubnet(const sdk::schema::ResourceData& data);
// Stores the subnet's keys in a fixed order (labels, annotations and version only when it has metadata); the
// first write that fails ends it with "error setting <key>: <reason>". `network_id` is the read step's (see
// NetworkChildKind).
sdk::Status flattenComputeNetworkSubnet(sdk::schema::ResourceData& data, const NetworkNetworkSubnet& subnet);

}  // namespace provider
