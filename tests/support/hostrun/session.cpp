#include "tests/support/hostrun/session.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hostrun {

const sdk::cty::Value& At(const sdk::cty::Value& state, std::string_view path) {
  const sdk::cty::Value* at = &state;
  size_t start = 0;
  while (start <= path.size()) {
    size_t dot = std::min(path.find('.', start), path.size());
    std::string_view part = path.substr(start, dot - start);
    const bool index = !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]));
    if (index) {
      const size_t i = std::stoul(std::string(part));
      at = i < at->Elements().size() ? &at->Elements()[i] : nullptr;
    } else {
      at = at->Attr(part);
    }
    if (at == nullptr) throw std::runtime_error("no " + std::string(path));
    start = dot + 1;
  }
  return *at;
}

sdk::Result<Session> StartSession(const fake::Platform& platform, std::string_view stack,
                                  testhost::Options options) {
  options.env.emplace_back("SSL_CERT_FILE", platform.CAFile());
  options.env.emplace_back("no_proxy", "127.0.0.1");
  auto plugin = testhost::Plugin::Start(options);
  if (!plugin) return sdk::Fail(plugin.error());
  auto schema = testhost::AnnouncedSchema::Fetch((*plugin)->provider());
  if (!schema) return sdk::Fail(schema.error());
  Session session{.plugin = *std::move(plugin), .host = nullptr};
  session.host = std::make_unique<Host>(session.plugin->provider(), *std::move(schema));
  const nlohmann::json settings = {{"client_id", fake::Platform::kClientID},
                                   {"client_secret", fake::Platform::kClientSecret},
                                   {"stack_id", stack},
                                   {"base_url", platform.BaseURL()}};
  auto diags = session.host->Configure(settings.dump());
  if (HasError(diags)) return sdk::Fail("configuring the provider: " + diags.front().summary);
  return session;
}

}  // namespace hostrun
