#include "sdk/http/client.h"

#include <fmt/format.h>

#include "sdk/http/curl_transport.h"

namespace sdk::http {
namespace {

// "60s", "250ms", "1.5s": durations as error texts show them.
std::string FormatDuration(std::chrono::nanoseconds d) {
  using namespace std::chrono;
  if (d % seconds(1) == nanoseconds(0)) return fmt::format("{}s", duration_cast<seconds>(d).count());
  if (d % milliseconds(1) == nanoseconds(0) && d < seconds(1)) {
    return fmt::format("{}ms", duration_cast<milliseconds>(d).count());
  }
  return fmt::format("{}s", duration<double>(d).count());
}

}  // namespace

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
