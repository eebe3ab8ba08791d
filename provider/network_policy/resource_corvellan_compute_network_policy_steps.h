// The steps of `corvellan_compute_network_policy`: create, read, update (the whole policy, whatever changed)
// and delete; the policy is imported by its ID (importByResourceID). Each failure reaches the host as one
// error diagnostic whose summary is the whole message. A policy the platform no longer knows (404) is gone,
// not a failure, when it is refreshed; an update or a delete that finds it gone fails like any other, and so
// does the read that ends a create or an update.
#pragma once

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

sdk::schema::Diagnostics resourceComputeNetworkPolicyCreate(const sdk::Context& ctx,
                                                            sdk::schema::ResourceData& data,
                                                            const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkPolicyRead(const sdk::Context& ctx,
                                                          sdk::schema::ResourceData& data,
                                                          const sdk::schema::Meta& meta);
// Sends the whole policy with its ID and the version the last read recorded, then reads it back.
sdk::schema::Diagnostics resourceComputeNetworkPolicyUpdate(const sdk::Context& ctx,
                                                            sdk::schema::ResourceData& data,
                                                            const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeNetworkPolicyDelete(const sdk::Context& ctx,
                                                            sdk::schema::ResourceData& data,
                                                            const sdk::schema::Meta& meta);
}  // namespace provider
