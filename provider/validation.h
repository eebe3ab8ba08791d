// Attribute validators, so that the host reports a bad value while it checks the configuration.
#pragma once

#include "sdk/cty/path.h"
#include "sdk/cty/value.h"
#include "sdk/schema/diagnostics.h"

namespace provider {

// An IPv4 or IPv6 address block in CIDR notation (host bits may be set).
sdk::schema::Diagnostics validateSubnet(const sdk::cty::Value& value, const sdk::cty::Path& path);

// Exactly "PRIVATE" or "PUBLIC".
sdk::schema::Diagnostics validateObjectStorageBucketVisibility(const sdk::cty::Value& value,
                                                               const sdk::cty::Path& path);

// A text that is not empty: for a value that names an object in the path of every request (a network ID, a
// slug, a label), where an empty one would address the collection instead ("/networks//subnets").
sdk::schema::Diagnostics validateNotEmpty(const sdk::cty::Value& value, const sdk::cty::Path& path);

// A slug that is not empty and holds no "/": the resource ID of an allocation or a claim joins the stack and
// the slug with "/", so a slug that holds one would make an ID that can never be split again.
sdk::schema::Diagnostics validateAllocationSlug(const sdk::cty::Value& value, const sdk::cty::Path& path);

// A network policy rule's `protocol` block that names at least one protocol. An empty block would be sent as
// an empty record and read back as no block, so it could never settle.
sdk::schema::Diagnostics validateNetworkPolicyProtocol(const sdk::cty::Value& value,
                                                       const sdk::cty::Path& path);

}  // namespace provider
