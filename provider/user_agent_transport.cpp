/*
 * Wraps the parent transport in the layer that sets the User-Agent. The host's version and the
 * provider's product details are copied into strings, so the caller's version text need not
 * outlive the call.
 */
#include "provider/user_agent_transport.h"

#include <string>

#include "provider/version.h"

namespace provider {

std::shared_ptr<const UserAgentTransport> NewUserAgentTransport(sdk::http::RoundTripperPtr parent,
                                                                std::string_view terraformVersion) {
  return std::make_shared<UserAgentTransport>(
      std::move(parent), std::string(terraformVersion),
      UserAgentTransport::Product{.name = "terraform-provider-corvellan",
                                  .version = std::string(ProviderVersion),
                                  .page = std::string(kRegistryPage)});
}

}  // namespace provider
