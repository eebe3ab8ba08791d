// Values fixed when the program is built.
#pragma once

#include <string_view>

namespace provider {

// The provider's own version; "dev" when the build names none.
extern const std::string_view ProviderVersion;

// The default of the base_url setting: the public API gateway, https and its host, no path, no trailing
// slash.
extern const std::string_view kDefaultBaseURL;

}  // namespace provider
