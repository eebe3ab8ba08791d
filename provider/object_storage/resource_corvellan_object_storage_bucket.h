// The object storage bucket resource: `corvellan_object_storage_bucket`, one bucket of the configured stack
// with its label and region (fixed for the bucket's life: a change replaces it), its visibility (the one
// setting changed in place) and the endpoint URL the platform gives it. Each failure reaches the host as one
// error diagnostic whose summary is the whole message.
#pragma once

#include <vector>

#include "sdk/base/context.h"
#include "sdk/schema/diagnostics.h"
#include "sdk/schema/resource_data.h"
#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_object_storage_bucket`.
sdk::schema::Resource resourceObjectStorageBucket();

// Creates the bucket from its label and region; a visibility other than PRIVATE (the platform's own) is set
// by the update step that follows. Then reads it back.
sdk::schema::Diagnostics resourceObjectStorageBucketCreate(const sdk::Context& ctx,
                                                           sdk::schema::ResourceData& data,
                                                           const sdk::schema::Meta& meta);
// A bucket the platform no longer knows (404) is gone: the ID is cleared and nothing is reported.
sdk::schema::Diagnostics resourceObjectStorageBucketRead(const sdk::Context& ctx,
                                                         sdk::schema::ResourceData& data,
                                                         const sdk::schema::Meta& meta);
// Sends the configured visibility (PUBLIC for public in any letter case, else PRIVATE), then reads the bucket
// back. A 404, from the update or from the read back, is an error that keeps the ID.
sdk::schema::Diagnostics resourceObjectStorageBucketUpdate(const sdk::Context& ctx,
                                                           sdk::schema::ResourceData& data,
                                                           const sdk::schema::Meta& meta);
// Never forces the deletion of a bucket that holds objects; a 404 is a failure and the ID stays.
sdk::schema::Diagnostics resourceObjectStorageBucketDelete(const sdk::Context& ctx,
                                                           sdk::schema::ResourceData& data,
                                                           const sdk::schema::Meta& meta);
// The import ID is the bucket ID; the bucket is read into the one resource data returned.
sdk::Result<std::vector<sdk::schema::ResourceData>> resourceObjectStorageBucketImportState(
    const sdk::Context& ctx, sdk::schema::ResourceData& data, const sdk::schema::Meta& meta);

}  // namespace provider
