/*
 * Collects what an operation's writers bind, overwriting earlier values of the same name, until
 * the runtime reads it back to build the HTTP request.
 */
#include "sdk/rest/request.h"

namespace sdk::rest {

Status ClientRequest::SetTimeout(std::chrono::nanoseconds timeout) {
  timeout_ = timeout;
  return {};
}

Status ClientRequest::SetPathParam(std::string name, std::string value) {
  path_[std::move(name)] = std::move(value);
  return {};
}

Status ClientRequest::SetQueryParam(std::string name, std::vector<std::string> values) {
  query_[std::move(name)] = std::move(values);
  return {};
}

Status ClientRequest::SetHeaderParam(std::string name, std::vector<std::string> values) {
  // Clearing first makes this a replacement; an empty list therefore just removes the header.
  headers_.Del(name);
  for (auto& v : values) headers_.Add(name, std::move(v));
  return {};
}

Status ClientRequest::SetBodyParam(std::string body) {
  body_ = std::move(body);
  return {};
}

}  // namespace sdk::rest
