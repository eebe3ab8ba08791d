/*
 * Builds one product string from the host's and the plugin's details and sets it as the User-Agent
 * of requests on their way to the parent transport.
 */
#include "sdk/http/user_agent_transport.h"

#include <fmt/format.h>

namespace sdk::http {

std::string TerraformUserAgent(std::string_view host_version, std::string_view product,
                               std::string_view product_version, std::string_view product_page) {
  return fmt::format("HashiCorp Terraform/{} (+{}) {}/{} (+{})", host_version, kHostHomePage, product,
                     product_version, product_page);
}

UserAgentTransport::UserAgentTransport(RoundTripperPtr parent, std::string host_version, Product product)
    : parent_(std::move(parent)), host_version_(std::move(host_version)), product_(std::move(product)) {}

std::string UserAgentTransport::UserAgent() const {
  return TerraformUserAgent(host_version_, product_.name, product_.version, product_.page);
}

Result<Response> UserAgentTransport::RoundTrip(Request request) const {
  // Set, unlike Add, removes a User-Agent that is already there, so a single one goes down the
  // chain. The request came by value, so the edit touches only this layer's object.
  request.headers.Set("User-Agent", UserAgent());
  return parent_->RoundTrip(std::move(request));
}

}  // namespace sdk::http
