// The steps of `corvellan_compute_network_policy`: create, read, update (the whole policy, whatever changed),
// delete and import. Each failure reaches the host as one error diagnostic whose summary is the whole
// message. A policy the platform no longer knows (404) is gone, not a failure, when it is read; an update or
// a delete that finds it gone fails like any other.
#pragma once

#include <vector>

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
// The ID the user gives is the policy's ID in the configured stack; the host's read that follows fills the
// state.
sdk::Result<std::vector<sdk::schema::ResourceData>> resourceComputeNetworkPolicyImportState(
    const sdk::Context& ctx, sdk::schema::ResourceData& data, const sdk::schema::Meta& meta);

}  // namespace provider
