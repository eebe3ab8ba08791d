// The network allocation resource: the definition of `corvellan_compute_network_allocation`, an IP address
// allocation of the platform whose ID is its stack and slug joined by "/".
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_compute_network_allocation`.
sdk::schema::Resource resourceComputeNetworkAllocation();

}  // namespace provider
