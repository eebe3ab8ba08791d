// The debug-logging layer: one debug line per request and one per answer, secrets masked.
#pragma once

#include <string>

#include "sdk/http/message.h"
#include "sdk/log/log.h"

namespace sdk::http {

// Sits outside the bearer-token layer, so the Authorization header never reaches it; secret headers and
// secret body members are masked all the same. A JSON body is pretty-printed.
class LoggingTransport final : public RoundTripper {
 public:
  // `enabled` defaults to whether the host keeps provider lines at DEBUG (its level is DEBUG or TRACE).
  LoggingTransport(std::string name, RoundTripperPtr parent, bool enabled = log::Enabled(log::Level::Debug));

  Result<Response> RoundTrip(Request request) const override;

 private:
  std::string name_;
  RoundTripperPtr parent_;
  bool enabled_;
};

}  // namespace sdk::http
