/*
 * Passes requests on to the parent transport and, when enabled, logs a dump of the request before
 * the call and of the answer after it.
 */
#include "sdk/http/logging_transport.h"

#include "sdk/http/dump.h"

namespace sdk::http {

namespace {
constexpr DumpStyle kLogStyle{.line_end = "\n", .pretty_json = true, .body = true};
}

LoggingTransport::LoggingTransport(std::string name, RoundTripperPtr parent, bool enabled)
    : name_(std::move(name)), parent_(std::move(parent)), enabled_(enabled) {}

Result<Response> LoggingTransport::RoundTrip(Request request) const {
  if (!enabled_) return parent_->RoundTrip(std::move(request));
  // Dumped before the call, because the request is then moved into the parent.
  log::Printf("[DEBUG] {} API request:\n{}", name_, DumpRequest(request, kLogStyle));
  auto answer = parent_->RoundTrip(std::move(request));
  // An error gets no line here; it is returned unchanged.
  if (answer) log::Printf("[DEBUG] {} API response:\n{}", name_, DumpResponse(*answer, kLogStyle));
  return answer;
}

}  // namespace sdk::http
