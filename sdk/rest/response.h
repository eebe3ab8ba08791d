// What a reader receives: the answer (status, headers, body bytes) and the decoder chosen for its media type.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/base/error.h"
#include "sdk/http/message.h"

namespace sdk::rest {

class ClientResponse {
 public:
  explicit ClientResponse(http::Response response) : response_(std::move(response)) {}

  int Code() const { return response_.status; }
  const std::string& Message() const { return response_.reason; }
  // The first value of a header, or empty.
  std::string_view GetHeader(std::string_view name) const;
  const http::Headers& Headers() const { return response_.headers; }
  std::string_view Body() const { return response_.body; }
  const http::Response& Raw() const { return response_; }

 private:
  http::Response response_;
};

// Decodes the body's bytes into a record; the record engine supplies the function.
using Decode = std::function<Status(std::string_view body)>;

class Consumer {
 public:
  enum class Kind {
    Json,   // an empty or white-space-only body is the end of input: nothing to decode, not an error
    Bytes,  // the body goes to the decoder as it is
  };
  Consumer(std::string media_type, Kind kind) : media_type_(std::move(media_type)), kind_(kind) {}

  // Hands `body` to `decode` unless it is an empty JSON body, which leaves the record as it was.
  Status Consume(std::string_view body, const Decode& decode) const;

  const std::string& media_type() const { return media_type_; }
  Kind kind() const { return kind_; }

 private:
  std::string media_type_;
  Kind kind_;
};

// True for a body of nothing but white space: JSON's end of input.
bool IsEndOfInput(std::string_view body);

}  // namespace sdk::rest
