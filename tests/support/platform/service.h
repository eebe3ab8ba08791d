// What the fake platform's API services share: the answers they give, the gRPC-style codes of their error
// statuses, and the path segments and counts they read and write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/https_server.h"

namespace fake::service {

// gRPC-style codes of the error status bodies.
inline constexpr int kInvalidArgument = 3;
inline constexpr int kNotFound = 5;
inline constexpr int kAlreadyExists = 6;
inline constexpr int kFailedPrecondition = 9;

// An error status answer: {"code":<code>,"message":<message>,"details":[]}.
Reply Status(int http, int code, std::string_view message);
// A JSON answer; invalid UTF-8 in the body is replaced, as a real server would not send it.
Reply Answer(int http, const nlohmann::json& body);
Reply NoContent();

// The request's body when it is a JSON object, or the 400 answer refusing it.
std::variant<nlohmann::json, Reply> ObjectBody(const Request& request);

// The current time as the platform writes it: RFC 3339 in UTC.
std::string Now();
// Percent-encodes one path segment as the client does.
std::string Segment(std::string_view s);
// A decimal count, or nothing for any other text.
std::optional<size_t> ParseCount(const std::string& text);

// The page a listing asks for by "page_request.first" (a count; 0 or none: `default_size`) and
// "page_request.after" (a cursor of an earlier page), or the 400 answer refusing the request.
struct PageRequest {
  size_t start = 0;
  size_t size = 0;
};
std::variant<PageRequest, Reply> ParsePageRequest(const Request& request, size_t default_size);
// The answer body of that page of `items`: {"results": [...], "pageInfo": {...}}, with cursors "cur-<index>".
nlohmann::json PageOf(const std::vector<nlohmann::json>& items, PageRequest page);

}  // namespace fake::service
