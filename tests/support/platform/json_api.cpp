/*
 * Builds the JSON answers that API handlers return and reads the paging fields of their requests.
 * A listing handler passes the page from RequestedPage to PageAnswer, and the cursor written for
 * the last item is what the client sends back for the next page. Functions that can refuse a
 * request return either the value or a ready 400 reply, so the caller has to check which it got.
 */
#include "tests/support/platform/json_api.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "tests/support/platform/platform.h"

namespace fake {
namespace {

using nlohmann::json;

std::string Cursor(size_t index) { return fmt::format("cur-{}", index); }

std::optional<size_t> ParseCursor(const std::string& cursor) {
  if (!cursor.starts_with("cur-")) return std::nullopt;
  return ParseCount(cursor.substr(4));
}

}  // namespace

Reply StatusReply(int http, int code, std::string_view message) {
  return Reply::Json(http, Platform::StatusBody(code, message));
}

Reply JsonReply(int http, const json& body) {
  return Reply::Json(http, body.dump(-1, ' ', false, json::error_handler_t::replace));
}

Reply NoContent() {
  Reply reply;
  reply.status = 204;
  return reply;
}

std::variant<json, Reply> RequestedObject(const Request& request) {
  // With exceptions off, malformed or empty text gives a discarded value instead of a throw.
  json body = json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    return StatusReply(400, kInvalidArgument, "the request body is not a JSON object");
  }
  return body;
}

std::string Now() {
  return fmt::format("{:%FT%TZ}",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

std::string PathSegment(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    // A dot is encoded too: "a.b/c" gives "a%2Eb%2Fc".
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}

std::optional<size_t> ParseCount(const std::string& text) {
  size_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be used, so "", "-1", "5x" and numbers too large for size_t are refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::variant<Page, Reply> RequestedPage(const Request& request, size_t default_size) {
  auto query = request.Query();
  auto one = [&](const char* key) -> std::optional<std::string> {
    auto it = query.find(key);
    if (it == query.end() || it->second.empty()) return std::nullopt;
    return it->second.front();
  };
  Page page{0, default_size};
  if (auto first = one("page_request.first")) {
    auto n = ParseCount(*first);
    if (!n) return StatusReply(400, kInvalidArgument, "page_request.first must be a count");
    if (*n != 0) page.size = *n;
  }
  if (auto after = one("page_request.after")) {
    auto index = ParseCursor(*after);
    if (!index)
      return StatusReply(400, kInvalidArgument, "page_request.after is not a cursor of this listing");
    page.start = *index + 1;
  }
  return page;
}

json PageAnswer(const std::vector<json>& all, Page page) {
  // With five items and a page size of 2, the first page ends with cur-1; sent back, it gives
  // start 2, and then cur-3 gives start 4 with one item and no next page. A start past the end is
  // clamped, which yields no results and no cursors.
  size_t start = std::min(page.start, all.size());
  size_t end = std::min(all.size(), start + page.size);
  json results = json::array();
  for (size_t i = start; i < end; ++i) results.push_back(all[i]);
  json page_info = {{"hasNextPage", end < all.size()},
                    {"hasPreviousPage", start > 0},
                    {"totalCount", std::to_string(all.size())}};
  if (end > start) {
    page_info["startCursor"] = Cursor(start);
    page_info["endCursor"] = Cursor(end - 1);
  }
  return json{{"results", std::move(results)}, {"pageInfo", std::move(page_info)}};
}

}  // namespace fake
