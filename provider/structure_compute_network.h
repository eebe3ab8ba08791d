// Conversion between the state of `corvellan_compute_vpc_network` and the networking API's network record,
// and the metadata (labels, annotations, version) that networks, subnets and routes carry alike.
#pragma once

#include <optional>
#include <vector>

#include "api/ipam/ipam_models/network_metadata.h"
#include "api/ipam/ipam_models/network_network.h"
#include "provider/state_rows.h"
#include "sdk/base/error.h"
#include "sdk/schema/resource_data.h"

namespace provider {

using ipam_models::NetworkMetadata;
using ipam_models::NetworkNetwork;

// Labels and annotations as configured, and the version the last read stored (empty before the first read).
// The prior state holds that version: an update plans `version` unknown, since the write bumps it.
NetworkMetadata convertComputeNetworkMetadata(const sdk::schema::ResourceData& data);
// Adds the rows that store `labels`, `annotations` and `version` when there is metadata; without it the
// three keep what the resource data holds. The metadata must outlive the rows.
void appendComputeNetworkMetadataRows(std::vector<StateRow>& rows,
                                      const std::optional<NetworkMetadata>& metadata);

// Name, slug, root subnet, metadata, IP families and IPv6 subnet; the ID, stack and identifier stay empty.
NetworkNetwork convertComputeNetwork(const sdk::schema::ResourceData& data);
// Stores the network's keys in a fixed order (labels, annotations and version only when it has metadata);
// the first write that fails ends it with "error setting <key>: <reason>".
sdk::Status flattenComputeNetwork(sdk::schema::ResourceData& data, const NetworkNetwork& network);

}  // namespace provider
