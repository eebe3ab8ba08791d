// The `corvellan_compute_vpc_network` resource: one virtual private cloud network of the configured stack,
// addressed by the ID the platform assigns, which is also its import ID. Only its name, labels and
// annotations can change in place; the update (a PATCH) carries nothing else, so every other configured key
// replaces the network.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Resource resourceComputeVPCNetwork();

}  // namespace provider
