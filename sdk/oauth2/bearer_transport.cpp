/*
 * Gets a token from the source for each request, puts it in the Authorization header and forwards
 * the request to the base transport.
 */
#include "sdk/oauth2/bearer_transport.h"

namespace sdk::oauth2 {

BearerTransport::BearerTransport(TokenSourcePtr source, http::RoundTripperPtr base)
    : source_(std::move(source)), base_(std::move(base)) {}

Result<http::Response> BearerTransport::RoundTrip(http::Request request) const {
  // The request's own context bounds the wait for a token. On failure the base transport is not
  // called.
  auto token = source_->GetToken(request.context);
  if (!token) return Fail(std::move(token.error()));
  request.headers.Set("Authorization", token->AuthorizationValue());
  return base_->RoundTrip(std::move(request));
}

}  // namespace sdk::oauth2
