/*
 * Brings up the plugin process, reads its schemas and configures a host on it, giving up at the
 * first step that fails. Each step needs the one before: the schema is fetched through the running
 * plugin, and the host is built from both.
 */
#include "tests/support/hostrun/session.h"

#include <nlohmann/json.hpp>

namespace hostrun {

sdk::Result<Session> Session::Start(const fake::Platform& platform, std::string_view stack,
                                    std::string log_level) {
  testhost::Options options;
  options.env = {{"SSL_CERT_FILE", platform.CAFile()}, {"no_proxy", "127.0.0.1"}};
  options.log_level = std::move(log_level);
  auto plugin = testhost::Plugin::Start(options);
  if (!plugin) return sdk::Fail(plugin.error());
  Session session;
  session.plugin = *std::move(plugin);
  auto schema = testhost::AnnouncedSchema::Fetch(session.plugin->provider());
  if (!schema) return sdk::Fail(schema.error());
  // Copied here because the next statement moves the fetched schema into the host; swapping the
  // two would leave the session with a moved-from schema.
  session.schema = *schema;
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
