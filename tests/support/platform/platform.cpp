/*
 * Answers the server's requests in a fixed order: a matching script, the token endpoint, then the
 * registered routes, newest first. Routes check the bearer token against the set that the token
 * endpoint fills, unless that check is turned off. One mutex guards settings, scripts, routes and
 * the request record, so a test can change them while connection threads are being served; it is
 * not recursive, so helpers called under it must not lock it.
 */
#include "tests/support/platform/platform.h"

#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "tests/support/platform/test_ca.h"

namespace fake {
namespace {

// "/a/b" gives ["", "a", "b"] and "/a/b/" one more empty segment, so a trailing slash makes a
// different path. The loop still runs when start equals the size, to produce that last segment.
std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= path.size()) {
    auto slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    out.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

// Paths are split and compared still encoded, so "a%2Fb" fits one {id} and arrives as "a/b".
// params is written only on a full match, so a failed route leaves no values behind.
bool Match(const std::vector<std::string>& pattern, const std::vector<std::string>& path,
           std::map<std::string, std::string>* params) {
  if (pattern.size() != path.size()) return false;
  std::map<std::string, std::string> found;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const std::string& p = pattern[i];
    if (p.size() >= 2 && p.front() == '{' && p.back() == '}') {
      found[p.substr(1, p.size() - 2)] = Unescape(path[i], false);
    } else if (p != path[i]) {
      return false;
    }
  }
  if (params != nullptr) *params = std::move(found);
  return true;
}

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> b(bytes);
  RAND_bytes(b.data(), static_cast<int>(b.size()));
  std::string out;
  for (unsigned char c : b) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
  return out;
}

}  // namespace

Platform::Platform() {
  // Requests to the platform must never leave the machine, whatever proxy the environment names.
  for (const char* name : {"no_proxy", "NO_PROXY"}) {
    // Both spellings are set because clients differ in which one they read; existing entries are
    // kept.
    const char* old = std::getenv(name);
    std::string value = old != nullptr && *old != '\0' ? std::string(old) + ",127.0.0.1" : "127.0.0.1";
    ::setenv(name, value.c_str(), 1);
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "corvellan-platform-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("fake platform: cannot make a directory");
  dir_ = tmpl;
  TestCertificates certs = MakeTestCertificates();
  ca_file_ = dir_ + "/ca.pem";
  std::ofstream(ca_file_) << certs.ca_pem;
  // Started last, because Dispatch can be called as soon as the server listens.
  server_ = std::make_unique<HttpsServer>(certs.server_cert_pem, certs.server_key_pem,
                                          [this](Request& r) { return Dispatch(r); });
}

Platform::~Platform() {
  // Stops the server first, which waits for running handlers, so whatever a handler captures must
  // live until then. The error_code overload keeps the cleanup from throwing out of the
  // destructor.
  server_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

std::string Platform::Host() const { return "127.0.0.1:" + std::to_string(server_->port()); }
std::string Platform::BaseURL() const { return "https://" + Host(); }
std::string Platform::TokenURL() const { return BaseURL() + std::string(kTokenPath); }

void Platform::TrustTestCA() const {
  ::setenv("SSL_CERT_FILE", ca_file_.c_str(), 1);
  ::unsetenv("SSL_CERT_DIR");
}

void Platform::Route(std::string method, std::string pattern, Handler handler) {
  std::lock_guard lock(mutex_);
  routes_.push_back({std::move(method), Segments(pattern), std::move(handler)});
}

void Platform::Script(std::string method, std::string pattern, Reply reply, int times) {
  std::lock_guard lock(mutex_);
  scripts_.push_back({std::move(method), Segments(pattern), std::move(reply), times});
}

void Platform::ScriptAfter(std::string after_method, std::string after_pattern, std::string method,
                           std::string pattern, Reply reply, int times) {
  std::lock_guard lock(mutex_);
  armed_.push_back({std::move(after_method), Segments(after_pattern),
                    Scripted{std::move(method), Segments(pattern), std::move(reply), times}});
}

void Platform::SetClient(std::string id, std::string secret) {
  std::lock_guard lock(mutex_);
  client_id_ = std::move(id);
  client_secret_ = std::move(secret);
}

void Platform::SetTokenLifetime(std::chrono::seconds lifetime) {
  std::lock_guard lock(mutex_);
  lifetime_ = lifetime;
}

void Platform::SetTokenDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  token_delay_ = delay;
}

void Platform::AcceptToken(std::string token) {
  std::lock_guard lock(mutex_);
  tokens_.insert(std::move(token));
}

void Platform::RequireAuth(bool on) {
  std::lock_guard lock(mutex_);
  require_auth_ = on;
}

std::vector<Request> Platform::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<Request> Platform::Requests(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> out;
  for (const auto& r : requests_) {
    if (r.path == path) out.push_back(r);
  }
  return out;
}

void Platform::Capture(bool on) {
  std::lock_guard lock(mutex_);
  capture_ = on;
}

void Platform::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

std::string Platform::StatusBody(int code, std::string_view message) {
  return nlohmann::json{{"code", code}, {"message", message}, {"details", nlohmann::json::array()}}.dump();
}

// The caller holds mutex_. The scheme is matched exactly, and the token is what follows its 7
// characters. Nothing here looks at a token's age: expires_in only informs the client.
bool Platform::Authorized(const Request& request) const {
  if (!require_auth_) return true;
  const std::string* auth = request.Header("Authorization");
  return auth != nullptr && auth->starts_with("Bearer ") && tokens_.contains(auth->substr(7));
}

Reply Platform::Token(const Request& request) {
  const std::string* type = request.Header("Content-Type");
  if (request.method != "POST" || type == nullptr ||
      !type->starts_with("application/x-www-form-urlencoded")) {
    return Reply::Json(400, R"({"error":"invalid_request"})");
  }
  auto form = request.Form();
  // front() relies on ParseForm giving each key at least one value. The first of repeated fields
  // counts, and a missing one reads as empty.
  auto one = [&](const char* key) { return form.contains(key) ? form[key].front() : std::string(); };
  if (one("grant_type") != "client_credentials")
    return Reply::Json(400, R"({"error":"unsupported_grant_type"})");
  if (one("client_id") != client_id_) return Reply::Json(404, R"({"error":"invalid_client"})");
  if (one("client_secret") != client_secret_) return Reply::Json(401, R"({"error":"invalid_client"})");
  // The counter makes each token distinct: tok-1-… then tok-2-…, each ending in 24 hex digits from
  // 12 random bytes.
  std::string token = "tok-" + std::to_string(++issued_) + "-" + RandomHex(12);
  tokens_.insert(token);
  nlohmann::json answer{{"access_token", token}, {"token_type", "Bearer"}};
  if (lifetime_.count() != 0) answer["expires_in"] = lifetime_.count();
  Reply reply = Reply::Json(200, answer.dump());
  // Serve waits this out after Dispatch has returned, so a slow token answer does not hold mutex_.
  reply.delay = token_delay_;
  return reply;
}

Reply Platform::Dispatch(Request& request) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    if (capture_) requests_.push_back(request);
    const std::vector<std::string> path = Segments(request.path);
    std::optional<Reply> scripted;
    for (auto it = scripts_.begin(); it != scripts_.end(); ++it) {
      if (it->method == request.method && Match(it->pattern, path, nullptr)) {
        scripted = it->reply;
        // With times 2 the first match leaves 1 and the second removes the script. The erase
        // invalidates the iterator, hence the break.
        if (--it->remaining <= 0) scripts_.erase(it);
        break;
      }
    }
    // Scripts this request arms apply from the next request on.
    for (auto it = armed_.begin(); it != armed_.end();) {
      if (it->method == request.method && Match(it->pattern, path, nullptr)) {
        scripts_.push_back(std::move(it->script));
        it = armed_.erase(it);
      } else {
        ++it;
      }
    }
    // Returned only after the arming loop, so a scripted request can arm others too. It also skips
    // the bearer check, so a script answers requests without a token.
    if (scripted) return *scripted;
    if (request.path == kTokenPath) return Token(request);
    for (auto it = routes_.rbegin(); it != routes_.rend() && !handler; ++it) {
      if (it->method != request.method || !Match(it->pattern, path, &request.path_params)) continue;
      // Checked after the match, so a path without a route gets 404 whether or not the token is
      // valid.
      if (!Authorized(request)) return Reply::Json(401, StatusBody(16, "unauthenticated"));
      // back() is this request, because the lock has been held since it was pushed.
      if (capture_) requests_.back().path_params = request.path_params;
      // Copied, so that it stays valid once the lock is released, even if the handler registers a
      // route and routes_ reallocates.
      handler = it->handler;
    }
  }
  // Outside the lock: a handler may look at the platform (its requests, its settings).
  if (handler) return handler(request);
  return Reply::Json(404, StatusBody(5, "no route for " + request.method + " " + request.path));
}

}  // namespace fake
