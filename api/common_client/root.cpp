/*
 * Builds the REST runtime a client root sends through, from the caller's settings or from the
 * build's default base URL.
 */
#include "api/common_client/root.h"

#include <memory>
#include <string_view>
#include <utility>

#include "sdk/rest/runtime.h"

namespace common_client {
namespace {

// The host part of the build's default base URL: "https://api.example.com" → "api.example.com".
std::string HostOf(std::string_view url) {
  // The scheme has to go first, or the search below would stop at its slashes and give "https:".
  if (auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  return std::string(url.substr(0, url.find('/')));
}

}  // namespace

TransportConfig DefaultTransportConfig() {
  return TransportConfig{.Host = HostOf(CORVELLAN_DEFAULT_BASE_URL), .BasePath = "/", .Schemes = {"https"}};
}

Transport NewRuntime(std::optional<TransportConfig> config) {
  if (!config) config = DefaultTransportConfig();
  sdk::rest::Runtime::Config settings;
  settings.host = std::move(config->Host);
  settings.base_path = std::move(config->BasePath);
  settings.schemes = std::move(config->Schemes);
  return std::make_shared<sdk::rest::Runtime>(std::move(settings));
}

}  // namespace common_client
