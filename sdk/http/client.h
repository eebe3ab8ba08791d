// The HTTP client: a transport chain under one overall limit per request.
#pragma once

#include <chrono>

#include "sdk/http/message.h"

namespace sdk::http {

// The overall limit of the authenticated API client.
inline constexpr std::chrono::seconds kDefaultClientTimeout{60};

class Client {
 public:
  // `timeout` bounds each request as a whole: every layer of the chain, the connection, the request, the
  // answer's headers and the reading of its body. Zero means no limit of the client's own.
  explicit Client(RoundTripperPtr transport, std::chrono::nanoseconds timeout = kDefaultClientTimeout);

  // Sends the request through the chain. A failure is wrapped once as `<METHOD> "<url>": <cause>`, the cause
  // kept reachable, so callers can look at what the chain reported (a token refusal, a done context).
  Result<Response> Do(Request request) const;

  const RoundTripperPtr& transport() const { return transport_; }
  std::chrono::nanoseconds timeout() const { return timeout_; }

 private:
  RoundTripperPtr transport_;
  std::chrono::nanoseconds timeout_;
};

// The process's standard transport (libcurl): one connection pool that every client built on it shares.
RoundTripperPtr DefaultTransport();

}  // namespace sdk::http
