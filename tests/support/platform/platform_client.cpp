/*
 * Turns one test request into an HTTPS round trip and packs the outcome into an Answer; Send only
 * serializes its JSON and leaves the rest to SendText.
 */
#include "tests/support/platform/platform_client.h"

#include "sdk/http/curl_transport.h"

namespace fake {

PlatformClient::PlatformClient(Platform& platform, std::string token)
    : platform_(platform), token_(std::move(token)) {
  platform_.AcceptToken(token_);
  transport_ = std::make_shared<sdk::http::CurlTransport>(
      sdk::http::CurlTransport::Options{.ca_file = platform_.CAFile(), .ca_dir = {}});
}

PlatformClient::~PlatformClient() = default;

PlatformClient::Answer PlatformClient::Send(std::string method, const std::string& path,
                                            const nlohmann::json& body) const {
  // Null becomes empty text, for which SendText sets neither a body nor a Content-Type; an empty
  // object is still sent, as {}.
  return SendText(std::move(method), path, body.is_null() ? std::string() : body.dump());
}

PlatformClient::Answer PlatformClient::SendText(std::string method, const std::string& path,
                                                std::string body) const {
  sdk::http::Request request;
  request.method = std::move(method);
  request.url = platform_.BaseURL() + path;
  request.headers.Set("Authorization", "Bearer " + token_);
  if (!body.empty()) {
    request.headers.Set("Content-Type", "application/json");
    request.body = std::move(body);
  }
  auto response = transport_->RoundTrip(std::move(request));
  if (!response) return {.status = 0, .body = nullptr, .error = response.error().message()};
  nlohmann::json decoded;
  // With exceptions turned off, text that is not JSON gives a discarded value instead of a throw;
  // an empty body is not parsed, so it stays null.
  if (!response->body.empty()) decoded = nlohmann::json::parse(response->body, nullptr, false);
  return {.status = response->status, .body = std::move(decoded), .error = {}};
}

}  // namespace fake
