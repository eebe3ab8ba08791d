// The object storage bucket resource: `corvellan_object_storage_bucket`, one bucket of the configured stack
// with its label and region (fixed for the bucket's life: a change replaces it), its visibility (the one
// setting changed in place) and the endpoint URL the platform gives it. Each failure reaches the host as one
// error diagnostic whose summary is the whole message.
#pragma once

#include "sdk/schema/schema.h"

namespace provider {

// The definition the provider registers as `corvellan_object_storage_bucket`. The create sends the label and
// region; a visibility other than PRIVATE (the platform's own) is set by a second request. An update sends
// the configured visibility. A delete never forces the deletion of a bucket that holds objects. The import
// ID is the bucket ID; the bucket is read before the host reads it.
sdk::schema::Resource resourceObjectStorageBucket();

}  // namespace provider
