#include "sdk/http/client.h"

#include <fmt/format.h>

#include "sdk/base/duration.h"
#include "sdk/http/curl_transport.h"

namespace sdk::http {

Client::Client(RoundTripperPtr transport, std::chrono::nanoseconds timeout)
    : transport_(transport ? std::move(transport) : DefaultTransport()), timeout_(timeout) {}

Result<Response> Client::Do(Request request) const {
  const Context caller = request.context;
  if (timeout_.count() > 0) request.context = caller.WithTimeout(timeout_);
  std::string what = fmt::format("{} \"{}\"", request.method, request.url);

  auto answer = transport_->RoundTrip(std::move(request));
  if (answer) return answer;

  Error cause = std::move(answer.error());
  // The client's own limit fired (not the caller's context) during the exchange itself: say so rather than
  // "context deadline exceeded". Where a layer wrapped the time-out in what it was doing ("cannot fetch
  // token: ..."), its words stay: they say what stalled.
  const bool bare = cause.cause() == nullptr;
  if (bare && cause.Find<ContextDoneDetail>() != nullptr && timeout_.count() > 0 && !caller.Done()) {
    cause = Error(fmt::format("client timeout of {} exceeded", FormatDuration(timeout_)))
                .With(ContextDoneDetail{true});
  }
  return Fail(Error::Wrap(std::move(what), std::move(cause)));
}

RoundTripperPtr DefaultTransport() {
  static const RoundTripperPtr transport = std::make_shared<CurlTransport>();
  return transport;
}

}  // namespace sdk::http
