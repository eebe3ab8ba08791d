// The steps of `corvellan_compute_workload`: create, read (with the instances page by page), update by
// replace or patch, delete and import. Each failure reaches the host as one error diagnostic whose summary is
// the whole message; a workload the platform no longer knows (404) is gone, not a failure, on a refresh and
// a delete, while an update that meets a 404, and the read that ends a create or an update, fail.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The number of instances asked for per page.
inline constexpr char kInstancePageSize[] = "50";

// The resource `r` with the workload's steps. The import ID is the workload ID; the host's read that follows
// fills the state.
sdk::schema::Resource withComputeWorkloadSteps(sdk::schema::Resource r);

}  // namespace provider
