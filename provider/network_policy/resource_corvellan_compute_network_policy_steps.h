// The steps of `corvellan_compute_network_policy`: create, read, update (the whole policy, whatever changed)
// and delete; the policy is imported by its ID. A policy the platform no longer knows (404) is gone, not a
// failure, when it is refreshed; an update or a delete that finds it gone fails like any other, and so does
// the read that ends a create or an update.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The resource `r` with the policy's steps.
sdk::schema::Resource withComputeNetworkPolicySteps(sdk::schema::Resource r);

}  // namespace provider
