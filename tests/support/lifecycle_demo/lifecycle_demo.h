// A provider with one resource, `demo_server`, written in the SDK shape against the demonstration platform of
// server_store.h: for tests that drive the whole lifecycle through the test host.
//
// Settings: `store_dir` (the platform's directory). `demo_server`: `name`, `slug` (force-new; the ID is
// "srv-" and the slug), `size` (default 2), `labels`, `annotations` (optional and computed; differences in
// keys under "system/" are ignored, as the platform adds those itself), `address` (computed), `tags` (set),
// `port` blocks
// (`number`, `protocol` with default "tcp", computed `uid`) and `fail`, which scripts a fault:
// "create-after-id" fails a create after the server was made, "hang" makes create wait until its context
// ends.
#pragma once

#include "sdk/schema/provider.h"

namespace lifecycle_demo {

sdk::schema::Provider NewProvider();

}  // namespace lifecycle_demo
