/*
 * Fetches access tokens from a token endpoint and shares one among callers. GetToken hands out the
 * kept token while it is valid; otherwise one caller runs Fetch, which posts the credentials and
 * has ParseToken read the answer, while the others wait. The mutex guards the kept token and the
 * fetching flag but is released during the network call.
 */
#include "sdk/oauth2/client_credentials.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "sdk/http/url.h"

namespace sdk::oauth2 {
namespace {

using namespace std::chrono_literals;

// How often a caller waiting for another's fetch looks at its own context.
constexpr auto kWaitSlice = 20ms;
// A lifetime longer than this is kept as this: the clock's nanosecond count cannot hold every double, and a
// token that lasts a century never needs refreshing anyway.
constexpr double kMaxLifetimeSeconds = 100.0 * 365 * 24 * 3600;

// The RFC 6749 error code of a refusal, when the body carries one.
std::string RefusalCode(const http::Response& r) {
  // Parsing without exceptions gives a discarded value for bad JSON. That is not an object, so an
  // HTML error page simply yields no code.
  auto j = nlohmann::json::parse(r.body, nullptr, false);
  if (j.is_object() && j.contains("error") && j["error"].is_string()) return j["error"].get<std::string>();
  return "";
}

Result<Token> ParseToken(std::string_view body) {
  auto j = nlohmann::json::parse(body, nullptr, false);
  if (!j.is_object()) return Fail("cannot fetch token: the answer is not a JSON object");
  Token t;
  if (auto it = j.find("access_token"); it != j.end() && it->is_string())
    t.access_token = it->get<std::string>();
  if (t.access_token.empty()) return Fail("cannot fetch token: the answer has no access_token");
  if (auto it = j.find("token_type"); it != j.end() && it->is_string()) t.token_type = it->get<std::string>();
  double seconds = 0;
  // A missing or zero lifetime leaves the expiry at its default. A negative one sets an expiry in
  // the past.
  if (auto it = j.find("expires_in"); it != j.end()) {
    if (it->is_number()) {
      seconds = it->get<double>();
    } else if (it->is_string()) {
      // Some servers send the lifetime as a decimal text.
      try {
        seconds = std::stod(it->get<std::string>());
      } catch (const std::exception&) {
        return Fail("cannot fetch token: expires_in is not a number");
      }
    }
  }
  // std::stod accepts "nan" and "inf", so a text can get this far without being finite; neither
  // may reach the clamp and the cast.
  if (!std::isfinite(seconds)) return Fail("cannot fetch token: expires_in is not a number");
  // The limit is 3.1536e9 seconds, about 3.15e18 nanoseconds, which is below the 9.22e18 that a
  // signed 64-bit count holds.
  seconds = std::clamp(seconds, -kMaxLifetimeSeconds, kMaxLifetimeSeconds);
  if (seconds != 0) {
    t.expiry = Context::Clock::now() +
               std::chrono::duration_cast<Context::Clock::duration>(std::chrono::duration<double>(seconds));
  }
  return t;
}

class ClientCredentialsSource final : public TokenSource {
 public:
  explicit ClientCredentialsSource(ClientCredentials c) : config_(std::move(c)) {
    // Filled in here so that Fetch can use the client without a null check.
    if (!config_.client) config_.client = std::make_shared<http::Client>(http::DefaultTransport());
  }

  Result<Token> GetToken(const Context& ctx) const override {
    std::unique_lock lock(mutex_);
    for (;;) {
      // Tested again after each wait, since a finished fetch may have stored a token. If that
      // fetch failed, the flag is clear and no token is valid, so a waiter leaves the loop and
      // fetches with its own context; failures are not shared.
      if (token_ && token_->Valid(config_.expiry_margin)) return *token_;
      if (!fetching_) break;
      // The slice bounds the sleep because nothing signals cv_ when this caller's context ends.
      cv_.wait_for(lock, kWaitSlice);
      if (auto done = ctx.Err()) return Fail(*done);
    }
    // Set before unlocking, so that callers arriving during the fetch wait instead of starting
    // their own.
    fetching_ = true;
    lock.unlock();
    Result<Token> fetched = Fetch(ctx);
    lock.lock();
    fetching_ = false;
    // The caller that fetched gets its result even if the lifetime is shorter than the margin.
    // With 5 seconds against a margin of 10, the next caller fetches again.
    if (fetched) token_ = *fetched;
    cv_.notify_all();
    return fetched;
  }

 private:
  Result<Token> Fetch(const Context& ctx) const {
    http::Request r;
    r.method = "POST";
    r.url = config_.token_url;
    r.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    r.body = http::FormEncode({{"grant_type", "client_credentials"},
                               {"client_id", config_.client_id},
                               {"client_secret", config_.client_secret}});
    r.context = ctx;
    auto answer = config_.client->Do(std::move(r));
    if (!answer) return Fail(Error::Wrap("cannot fetch token", std::move(answer.error())));
    // A refusal reads like "cannot fetch token: 401 Unauthorized (invalid_client)", the last part
    // only when the body names a code.
    if (answer->status < 200 || answer->status > 299) {
      std::string code = RefusalCode(*answer);
      std::string text = fmt::format("cannot fetch token: {} {}", answer->status, answer->reason);
      if (!code.empty()) text += fmt::format(" ({})", code);
      // The answer is moved into the error last, after the text has used its status, reason and
      // body.
      return Fail(Error(std::move(text)).With(RetrieveError{std::move(*answer)}));
    }
    return ParseToken(answer->body);
  }

  ClientCredentials config_;
  // Mutable, like the state below, because GetToken is const yet updates the shared token.
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  mutable std::optional<Token> token_;
  mutable bool fetching_ = false;
};

}  // namespace

TokenSourcePtr ClientCredentialsTokenSource(ClientCredentials config) {
  return std::make_shared<ClientCredentialsSource>(std::move(config));
}

}  // namespace sdk::oauth2
