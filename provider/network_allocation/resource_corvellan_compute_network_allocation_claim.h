// The network allocation claim resource: the definition of `corvellan_compute_network_allocation_claim`, a
// claim on addresses of one IP family and prefix length from an allocation named, selected or described by a
// template; its ID is its stack and slug joined by "/".
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_compute_network_allocation_claim`.
sdk::schema::Resource resourceComputeNetworkAllocationClaim();

}  // namespace provider
