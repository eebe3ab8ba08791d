// The OAuth2 client-credentials grant: the client's ID and secret exchanged for an access token at the token
// endpoint, the token kept and shared until it expires.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "sdk/http/client.h"
#include "sdk/oauth2/token.h"

namespace sdk::oauth2 {

struct ClientCredentials {
  std::string client_id;
  std::string client_secret;
  std::string token_url;
  // Sends the token request. It stands outside any API chain: no User-Agent product tokens, no debug log, no
  // Authorization. Null means a client of its own on the standard transport.
  std::shared_ptr<const http::Client> client;
  // A token counts as expired this long before it does, so that it does not lapse on the way.
  std::chrono::seconds expiry_margin{10};
};

// The token endpoint's refusal (an answer outside 2xx), attached to the token error. Callers tell a wrong
// secret (401) from an unknown client (404) by its status.
struct RetrieveError {
  http::Response response;
};

// Fetches on first need, with a form-encoded POST of grant_type, client_id and client_secret (never basic
// authentication); reuses the token until it expires. Concurrent callers wait for the one fetch in flight.
TokenSourcePtr ClientCredentialsTokenSource(ClientCredentials config);

}  // namespace sdk::oauth2
