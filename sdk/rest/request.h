// The request under construction: what an operation's parameter writer binds onto it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/http/message.h"

namespace sdk::rest {

// The runtime's default bound on one exchange when the operation carries no context.
inline constexpr std::chrono::seconds kDefaultTimeout{30};

// Every setter returns a status so that writers can stop at the first failure; none of them fails today.
class ClientRequest {
 public:
  ClientRequest() = default;

  Status SetTimeout(std::chrono::nanoseconds timeout);
  // `value` replaces "{name}" in the path pattern, escaped as one segment.
  Status SetPathParam(std::string name, std::string value);
  // Replaces the values of query key `name`; an empty list puts nothing on the wire.
  Status SetQueryParam(std::string name, std::vector<std::string> values);
  Status SetHeaderParam(std::string name, std::vector<std::string> values);
  // The body, already serialised in the media type that the operation consumes (JSON text for these APIs).
  Status SetBodyParam(std::string body);

  std::chrono::nanoseconds timeout() const { return timeout_; }
  const std::map<std::string, std::string>& path_params() const { return path_; }
  const std::map<std::string, std::vector<std::string>>& query_params() const { return query_; }
  const http::Headers& header_params() const { return headers_; }
  const std::optional<std::string>& body() const { return body_; }

 private:
  std::chrono::nanoseconds timeout_ = kDefaultTimeout;
  std::map<std::string, std::string> path_;
  std::map<std::string, std::vector<std::string>> query_;  // sorted by key, as the query is encoded
  http::Headers headers_;
  std::optional<std::string> body_;
};

}  // namespace sdk::rest
