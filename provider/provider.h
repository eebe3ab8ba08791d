// The Corvellan provider definition: its settings, the resource registry and the configure hook.
#pragma once

#include <string_view>

#include "provider/config.h"
#include "sdk/schema/provider.h"

namespace provider {

// A new definition; reads no setting or environment variable (the framework resolves the defaults).
sdk::schema::Provider Provider();

// Reads the settings into a new Config and checks it; the Config, shared and read-only, is the meta value. A
// failed check is the one diagnostic "unable to validate configuration: <reason>" and no meta value.
sdk::schema::ConfigureResult configureProvider(const sdk::schema::ResourceData& settings,
                                               std::string_view terraformVersion);

}  // namespace provider
