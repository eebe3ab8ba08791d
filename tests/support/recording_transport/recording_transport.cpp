/*
 * Binds each operation to a fresh request by running its writers, derives path and query from what
 * they bound, records the lot and returns the scripted answer. A writer that fails ends the call
 * with its error and leaves no record. One mutex guards both script and record.
 */
#include "tests/support/recording_transport/recording_transport.h"

#include "sdk/rest/runtime.h"

namespace fake {

void RecordingTransport::Answer(int status, std::string body, std::string media_type) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
  media_type_ = std::move(media_type);
}

sdk::Result<sdk::rest::Answer> RecordingTransport::Send(const sdk::rest::Operation& operation) const {
  sdk::rest::ClientRequest request;
  if (operation.params) {
    if (auto s = operation.params(request); !s) return sdk::Fail(std::move(s.error()));
  }
  if (operation.auth_info) {
    if (auto s = operation.auth_info(request); !s) return sdk::Fail(std::move(s.error()));
  }
  // Path and query are built before the request is moved into the record below.
  std::string path = sdk::rest::ExpandPath("/", operation.path_pattern, request.path_params());
  std::string query = sdk::rest::EncodeQuery(request.query_params());
  std::lock_guard lock(mutex_);
  sent_.push_back({operation, std::move(request), std::move(path), std::move(query)});
  sdk::http::Response response;
  response.status = status_;
  response.headers.Set("Content-Type", media_type_);
  response.body = body_;
  // The match is exact: "application/json; charset=utf-8" would be consumed as bytes.
  const auto kind =
      media_type_ == "application/json" ? sdk::rest::Consumer::Kind::Json : sdk::rest::Consumer::Kind::Bytes;
  return sdk::rest::Answer{sdk::rest::ClientResponse(std::move(response)),
                           sdk::rest::Consumer(media_type_, kind)};
}

std::vector<RecordingTransport::Sent> RecordingTransport::Operations() const {
  std::lock_guard lock(mutex_);
  return sent_;
}

void RecordingTransport::Clear() {
  std::lock_guard lock(mutex_);
  sent_.clear();
}

}  // namespace fake
