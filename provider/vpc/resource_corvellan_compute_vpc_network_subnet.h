// The `corvellan_compute_vpc_network_subnet` resource: one subnet of a virtual private cloud network. Its
// resource ID, which is also its import ID, is the network's ID, "/" and the subnet's ID as the platform
// returns them; every step but create addresses the subnet by that ID alone. An update replaces the whole
// subnet (PUT).
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Resource resourceComputeVPCNetworkSubnet();

}  // namespace provider
