// The User-Agent layer: names the host and the plugin on every request.
#pragma once

#include <string>
#include <string_view>

#include "sdk/http/message.h"

namespace sdk::http {

// The URL of the host's home page in the host's product token.
inline constexpr std::string_view kHostHomePage = "https://www.terraform.io";

// "HashiCorp Terraform/<host version> (+<host page>) <product>/<product version> (+<product page>)".
std::string TerraformUserAgent(std::string_view host_version, std::string_view product,
                               std::string_view product_version, std::string_view product_page);

// Sets the "User-Agent" header of every request (replacing any earlier value) and forwards it. The text is
// built anew for each request.
class UserAgentTransport final : public RoundTripper {
 public:
  struct Product {
    std::string name;     // "terraform-provider-corvellan"
    std::string version;  // the plugin's version
    std::string page;     // the plugin's page in the host's registry
  };

  UserAgentTransport(RoundTripperPtr parent, std::string host_version, Product product);

  Result<Response> RoundTrip(Request request) const override;
  std::string UserAgent() const;

 private:
  RoundTripperPtr parent_;
  std::string host_version_;
  Product product_;
};

}  // namespace sdk::http
