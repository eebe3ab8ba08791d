// The steps of `corvellan_compute_network_allocation`. Every create, update and delete starts a long-running
// operation that the step awaits; the allocation is addressed by the stack and slug of the resource ID.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The resource `r` with the steps of the allocation.
sdk::schema::Resource withComputeNetworkAllocationSteps(sdk::schema::Resource r);

}  // namespace provider
