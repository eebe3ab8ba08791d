// Conversion between the state of `corvellan_compute_vpc_network` and the networking API's network record.
#pragma once

#include "api/ipam/ipam_models/network_network.h"
#include "provider/common/state_rows.h"
#include "sdk/base/error.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkNetwork;

// Name, slug, root subnet, metadata, IP families and IPv6 subnet; the ID, stack and identifier stay empty.
NetworkNetwork convertComputeNetwork(const sdk::schema::ResourceData& data);
// Stores the network's keys in a fixed order (labels, annotations and version only when it has metadata);
// the first write that fails ends it with "error setting <key>: <reason>".
sdk::Status flattenComputeNetwork(sdk::schema::ResourceData& data, const NetworkNetwork& network);

}  // namespace provider
