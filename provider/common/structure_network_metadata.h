// The metadata that the networking API's networks, subnets, routes and policies carry alike: labels,
// annotations and the version of the last read.
#pragma once

#include <optional>
#include <vector>

#include "api/ipam/ipam_models/network_metadata.h"
#include "provider/common/state_rows.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkMetadata;

// Labels and annotations as configured, and the version the last read stored (empty before the first read).
// The prior state holds that version: an update plans `version` unknown, since the write bumps it.
NetworkMetadata convertComputeNetworkMetadata(const sdk::schema::ResourceData& data);
// Adds the rows that store `labels`, `annotations` and `version` when there is metadata; without it the
// three keep what the resource data holds. The metadata must outlive the rows.
void appendComputeNetworkMetadataRows(std::vector<StateRow>& rows,
                                      const std::optional<NetworkMetadata>& metadata);

}  // namespace provider
