#include "tests/support/hostrun/session.h"

namespace hostrun {

sdk::Result<Session> StartSession(const std::string& ca_file, const std::string& log_level) {
  testhost::Options options;
  options.env = {{"SSL_CERT_FILE", ca_file}, {"no_proxy", "127.0.0.1"}};
  options.log_level = log_level;
  auto plugin = testhost::Plugin::Start(options);
  if (!plugin) return sdk::Fail(plugin.error());
  Session session{.plugin = *std::move(plugin), .host = nullptr};
  auto schema = testhost::AnnouncedSchema::Fetch(session.plugin->provider());
  if (!schema) {
    session.plugin->Stop();
    return sdk::Fail(schema.error());
  }
  session.host = std::make_unique<Host>(session.plugin->provider(), *std::move(schema));
  return session;
}

}  // namespace hostrun
