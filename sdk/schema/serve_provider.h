// Serves a provider definition to the host: the plugin server with the protocol's provider service on top.
#pragma once

#include <functional>

#include "sdk/schema/provider.h"

namespace sdk::schema {

// Runs until the host shuts the plugin down and returns the process's exit status. `factory` is called once.
int ServeProvider(std::function<Provider()> factory);

}  // namespace sdk::schema
