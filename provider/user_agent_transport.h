// The User-Agent layer of the authenticated client: the host's product token, then this provider's.
#pragma once

#include <memory>
#include <string_view>

#include "sdk/http/user_agent_transport.h"

namespace provider {

using UserAgentTransport = sdk::http::UserAgentTransport;

// The provider's page in the host's public registry, named in its product token.
inline constexpr std::string_view kRegistryPage =
    "https://registry.terraform.io/providers/corvellan/corvellan";

// Forwards to `parent` with "HashiCorp Terraform/<terraformVersion> (+…)
// terraform-provider-corvellan/<version>
// (+…)" as the User-Agent of every request.
std::shared_ptr<const UserAgentTransport> NewUserAgentTransport(sdk::http::RoundTripperPtr parent,
                                                                std::string_view terraformVersion);

}  // namespace provider
