// Helpers that the fake platform's API libraries share: error status and JSON answers, the platform's
// timestamps, path segments as the client encodes them, and the paging of listings by cursor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/platform/https_server.h"

namespace fake {

// gRPC-style codes of the error status bodies.
inline constexpr int kInvalidArgument = 3;
inline constexpr int kNotFound = 5;
inline constexpr int kAlreadyExists = 6;
inline constexpr int kFailedPrecondition = 9;
inline constexpr int kAborted = 10;

// An error status answer {"code":…,"message":…,"details":[]}.
Reply StatusReply(int http, int code, std::string_view message);
// A JSON answer; text that is not UTF-8 is replaced rather than thrown on.
Reply JsonReply(int http, const nlohmann::json& body);
Reply NoContent();

// The request's body when it is a JSON object, or the 400 answer refusing it.
std::variant<nlohmann::json, Reply> RequestedObject(const Request& request);

// The current time as the platform writes it (RFC 3339, UTC).
std::string Now();
// Percent-encodes one path segment as the client does.
std::string PathSegment(std::string_view s);
// A whole decimal count, or nothing.
std::optional<size_t> ParseCount(const std::string& text);

// The window a listing request asks for: "page_request.first" (a count; absent or 0 gives the default size)
// and "page_request.after" (a cursor that this kind of listing handed out).
struct Page {
  size_t start = 0;
  size_t size = 0;
};
std::variant<Page, Reply> RequestedPage(const Request& request, size_t default_size);
// The answer of one page of `all`: {"results": […], "pageInfo": {…}} with cursors of its first and last item.
nlohmann::json PageAnswer(const std::vector<nlohmann::json>& all, Page page);

}  // namespace fake
