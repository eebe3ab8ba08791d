/*
 * Turns an operation record into an HTTP exchange and pairs the answer with a decoder. The
 * operation's writers first fill a ClientRequest, from which the URL, headers and body are
 * assembled. The request then goes out through the operation's own client or the runtime's, and
 * the answer's Content-Type selects the decoder. A failure at any of these stages ends the call
 * with an error. Debug dumps share one process-wide lock, so calls on different runtimes take
 * turns writing.
 */
#include "sdk/rest/runtime.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "sdk/http/dump.h"
#include "sdk/http/url.h"

namespace sdk::rest {
namespace {

constexpr std::string_view kJson = "application/json";
constexpr std::string_view kOctetStream = "application/octet-stream";

bool DebugValue(const char* v) {
  if (v == nullptr) return false;
  std::string_view s(v);
  // The comparison is exact: "FALSE" and "no" both switch debugging on.
  return !s.empty() && s != "false" && s != "0";
}

// Writes one dump and its newline to stderr in one piece, so concurrent requests do not interleave.
void WriteDump(std::string text) {
  static std::mutex mutex;
  text.push_back('\n');
  std::lock_guard lock(mutex);
  std::string_view rest = text;
  // write may accept only part of the text, so the loop continues with the remainder; on an error
  // the rest of the dump is dropped and the request carries on.
  while (!rest.empty()) {
    ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (n <= 0) return;
    rest.remove_prefix(static_cast<size_t>(n));
  }
}

// https when offered, else the first scheme named.
std::string PickScheme(const std::vector<std::string>& runtime, const std::vector<std::string>& operation) {
  // The lists are not merged: a runtime with {"http"} uses http even if the operation offers
  // https.
  const auto& schemes = runtime.empty() ? operation : runtime;
  if (schemes.empty() || std::ranges::find(schemes, "https") != schemes.end()) return "https";
  return schemes.front();
}

std::string Join(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (const auto& i : items) {
    if (i.empty()) continue;
    if (!out.empty()) out += sep;
    out += i;
  }
  return out;
}

// The media type of a Content-Type value without parameters, in lower case; JSON when there is none.
std::string MediaType(std::string_view content_type) {
  // Without a ';' find returns npos and the whole value is kept. "Application/JSON; charset=utf-8"
  // ends up as "application/json".
  content_type = content_type.substr(0, content_type.find(';'));
  while (!content_type.empty() && content_type.back() == ' ') content_type.remove_suffix(1);
  while (!content_type.empty() && content_type.front() == ' ') content_type.remove_prefix(1);
  std::string out(content_type.empty() ? kJson : content_type);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

Result<Consumer> ConsumerFor(const ClientResponse& response) {
  std::string media = MediaType(response.GetHeader("Content-Type"));
  if (media == kJson) return Consumer(std::move(media), Consumer::Kind::Json);
  if (media == kOctetStream || media == "text/plain")
    return Consumer(std::move(media), Consumer::Kind::Bytes);
  // The status plays no part in the choice, so an error answer in, say, text/html fails here and
  // never reaches the operation's reader.
  return Fail(fmt::format("no decoder for the answer's media type {:?} (status {})", media, response.Code()));
}

http::Request BuildRequest(const Runtime::Config& config, const Operation& op, const ClientRequest& bound) {
  http::Request r;
  r.method = op.method;
  std::string query = EncodeQuery(bound.query_params());
  r.url = fmt::format("{}://{}{}{}{}", PickScheme(config.schemes, op.schemes), config.host,
                      ExpandPath(config.base_path, op.path_pattern, bound.path_params()),
                      query.empty() ? "" : "?", query);
  if (std::string accept = Join(op.produces, ", "); !accept.empty())
    r.headers.Set("Accept", std::move(accept));
  // These methods send a Content-Type even without a body; a GET gets one only when a body is
  // bound.
  const bool carries_type = bound.body() || op.method == "POST" || op.method == "PUT" ||
                            op.method == "PATCH" || op.method == "DELETE";
  if (carries_type) {
    auto first = std::ranges::find_if(op.consumes, [](const std::string& m) { return !m.empty(); });
    r.headers.Set("Content-Type", first != op.consumes.end() ? *first : std::string(kJson));
  }
  for (const auto& f : bound.header_params()) r.headers.Add(f.name, f.value);
  if (bound.body()) r.body = *bound.body();
  return r;
}

}  // namespace

// Copies the pattern piece by piece onto the base. Base "/api/" and pattern "/v1/{id}/x" with id
// "a/b" give "/api/v1/a%2Fb/x". Stripping the base's trailing slashes keeps a base of "/" from
// producing "//v1".
std::string ExpandPath(std::string_view base, std::string_view pattern,
                       const std::map<std::string, std::string>& params) {
  while (base.ends_with('/')) base.remove_suffix(1);
  std::string out(base);
  if (!pattern.starts_with('/')) out.push_back('/');
  while (!pattern.empty()) {
    auto open = pattern.find('{');
    auto close = open == std::string_view::npos ? open : pattern.find('}', open);
    // With no complete placeholder left, the remainder is literal text, including an unclosed '{'.
    if (close == std::string_view::npos) {
      out.append(pattern);
      break;
    }
    out.append(pattern.substr(0, open));
    std::string name(pattern.substr(open + 1, close - open - 1));
    if (auto it = params.find(name); it != params.end()) {
      // The value goes to the output, not back into the pattern, so braces inside it are never
      // expanded.
      out += http::PathSegmentEscape(it->second);
    } else {
      // An unbound placeholder stays in the path as written, braces included.
      out.append(pattern.substr(open, close - open + 1));
    }
    pattern.remove_prefix(close + 1);
  }
  return out;
}

std::string EncodeQuery(const std::map<std::string, std::vector<std::string>>& query) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& [key, values] : query) {
    // A key with two values yields two fields, and one with an empty list yields none.
    for (const auto& v : values) fields.emplace_back(key, v);
  }
  return http::FormEncode(std::move(fields));
}

bool DebugFromEnvironment() {
  // The variables are ORed, so SWAGGER_DEBUG=0 does not silence DEBUG=1.
  return DebugValue(std::getenv("SWAGGER_DEBUG")) || DebugValue(std::getenv("DEBUG"));
}

Runtime::Runtime(Config config) : config_(std::move(config)) {
  // Filling in the client here lets Send use it without a null check.
  if (!config_.client) config_.client = std::make_shared<http::Client>(http::DefaultTransport());
}

Result<Answer> Runtime::Send(const Operation& op) const {
  ClientRequest bound;
  if (op.params) {
    if (auto ok = op.params(bound); !ok) return Fail(std::move(ok.error()));
  }
  // Runs after `params` on the same request, so a value set here replaces one bound earlier under
  // the same name.
  if (op.auth_info) {
    if (auto ok = op.auth_info(bound); !ok) return Fail(std::move(ok.error()));
  }
  http::Request request = BuildRequest(config_, op, bound);
  // A context of the caller's overrides the timeout; without one the timeout bounds the exchange, and one of
  // zero or less has expired before the request could leave.
  request.context = op.context ? op.context->WithCancel() : base_.WithTimeout(bound.timeout());

  // The dump has to come before Do, which takes the request by move.
  if (config_.debug) WriteDump(http::DumpRequest(request, {}));
  const auto& client = op.client ? op.client : config_.client;
  auto answer = client->Do(std::move(request));
  if (!answer) return Fail(std::move(answer.error()));
  ClientResponse response(std::move(*answer));
  if (config_.debug) {
    // Binary bodies are left out of the dump; text and JSON are printed.
    bool bytes = MediaType(response.GetHeader("Content-Type")) == kOctetStream;
    WriteDump(http::DumpResponse(response.Raw(), {.line_end = "\r\n", .pretty_json = false, .body = !bytes}));
  }
  // Chosen after the dump, so an answer without a decoder still shows up in the debug output.
  auto consumer = ConsumerFor(response);
  if (!consumer) return Fail(std::move(consumer.error()));
  return Answer{std::move(response), std::move(*consumer)};
}

}  // namespace sdk::rest
