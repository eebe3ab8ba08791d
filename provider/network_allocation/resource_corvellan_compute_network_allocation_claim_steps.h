// The steps of `corvellan_compute_network_allocation_claim`. Every create, update and delete starts a
// long-running operation that the step awaits; the claim is addressed by the stack and slug of the
// resource ID.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The resource `r` with the steps of the claim.
sdk::schema::Resource withComputeNetworkAllocationClaimSteps(sdk::schema::Resource r);

}  // namespace provider
