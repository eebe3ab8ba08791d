// The steps of `corvellan_compute_workload`: create, read (with the instances page by page), update by
// replace or patch, delete and import. Each failure reaches the host as one error diagnostic whose summary is
// the whole message; a workload the platform no longer knows (404) is gone, not a failure, on a refresh and
// a delete, while an update that meets a 404, and the read that ends a create or an update, fail.
#pragma once

#include <vector>

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// The number of instances asked for per page.
inline constexpr char kInstancePageSize[] = "50";

sdk::schema::Diagnostics resourceComputeWorkloadCreate(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeWorkloadRead(const sdk::Context& ctx, sdk::schema::ResourceData& data,
                                                     const sdk::schema::Meta& meta);
// Replaces the whole workload (PUT) while the state holds a version, else patches it (PATCH) with the whole
// converted workload; then reads it back.
sdk::schema::Diagnostics resourceComputeWorkloadUpdate(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
sdk::schema::Diagnostics resourceComputeWorkloadDelete(const sdk::Context& ctx,
                                                       sdk::schema::ResourceData& data,
                                                       const sdk::schema::Meta& meta);
// The ID the user gives is the workload ID; the host's read that follows fills the state.
sdk::Result<std::vector<sdk::schema::ResourceData>> resourceComputeWorkloadImportState(
    const sdk::Context& ctx, sdk::schema::ResourceData& data, const sdk::schema::Meta& meta);

}  // namespace provider
