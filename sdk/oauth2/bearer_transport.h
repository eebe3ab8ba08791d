// The bearer-token layer: every request leaves with "Authorization: <type> <token>" from a token source.
#pragma once

#include "sdk/http/message.h"
#include "sdk/oauth2/token.h"

namespace sdk::oauth2 {

// A failure to get a token ends the request with that failure, unchanged (a token endpoint refusal keeps its
// RetrieveError). Layers outside this one never see the header, so the debug log cannot show it.
class BearerTransport final : public http::RoundTripper {
 public:
  BearerTransport(TokenSourcePtr source, http::RoundTripperPtr base);

  Result<http::Response> RoundTrip(http::Request request) const override;

 private:
  TokenSourcePtr source_;
  http::RoundTripperPtr base_;
};

}  // namespace sdk::oauth2
