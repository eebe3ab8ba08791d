// The HTTP request and answer that travel through the transport chain, and the chain's one interface.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/base/ascii.h"
#include "sdk/base/context.h"
#include "sdk/base/error.h"

namespace sdk::http {

// Header fields in the order they were added; names compare without regard to ASCII case.
class Headers {
 public:
  struct Field {
    std::string name;
    std::string value;
  };

  // The first value under `name`, or nullptr.
  const std::string* Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Get(name) != nullptr; }
  // Replaces every field named `name` by one with `value`.
  void Set(std::string_view name, std::string value);
  void Add(std::string name, std::string value) { fields_.push_back({std::move(name), std::move(value)}); }
  void Del(std::string_view name);

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }
  bool empty() const { return fields_.empty(); }
  size_t size() const { return fields_.size(); }

 private:
  std::vector<Field> fields_;
};

// ASCII case-insensitive equality, as header names compare.
using sdk::EqualFold;

struct Request {
  std::string method = "GET";
  // Absolute and already encoded: scheme://host[:port]/path[?query]. It is sent exactly as given.
  std::string url;
  Headers headers;
  std::string body;
  // Bounds the whole exchange; cancelling it aborts the transfer.
  Context context;
};

struct Response {
  int status = 0;
  std::string reason;              // "OK", "Not Found"; may be empty
  std::string proto = "HTTP/1.1";  // as the server's status line named it
  Headers headers;
  std::string body;
};

// One layer of the chain: takes a request, returns the answer of the layers below or an error.
class RoundTripper {
 public:
  virtual ~RoundTripper() = default;
  virtual Result<Response> RoundTrip(Request request) const = 0;
};

using RoundTripperPtr = std::shared_ptr<const RoundTripper>;

}  // namespace sdk::http
