// The REST runtime and the API client roots, built on the authenticated client of a checked Config.
#pragma once

#include "provider/config.h"

namespace provider {

// One runtime (https, the checked host, base path "/") on `c.client`, and on it every API client root. Cannot
// fail.
void BuildAPIClients(Config& c);

}  // namespace provider
