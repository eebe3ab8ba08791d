// The plugin binary driven as a host drives it.
#include <gtest/gtest.h>
#include <openssl/x509v3.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/plugin/certificate.h"
#include "tests/support/host/plugin.h"
#include "tests/support/host/rpc.h"
#include "tests/support/host/tls_probe.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Reports a failed start as a non-fatal failure and returns null, because gtest's fatal assertions
// cannot be used in a function that returns a value. Callers therefore check the pointer with
// ASSERT_TRUE before they use it.
std::unique_ptr<testhost::Plugin> StartPlugin(testhost::Options options = {}) {
  auto p = testhost::Plugin::Start(std::move(options));
  if (!p) ADD_FAILURE() << p.error().message();
  return p ? std::move(*p) : nullptr;
}

// Stops the plugin and checks what a host relies on: exit status 0 without a kill, in under two
// seconds, with the socket and the directory that held it both gone. The directory is derived from
// the handshake address, so this also works for sockets placed under a custom base.
void ExpectCleanStop(testhost::Plugin& plugin) {
  std::string dir = fs::path(plugin.handshake().address).parent_path().string();
  auto stop = plugin.Stop();
  EXPECT_TRUE(stop.exit.Exited(0)) << "code " << stop.exit.code << " signal " << stop.exit.signal;
  EXPECT_FALSE(stop.killed);
  EXPECT_LT(stop.elapsed, 2s);
  EXPECT_TRUE(stop.socket_removed);
  EXPECT_FALSE(fs::exists(dir));
}

// Each start that cannot serve ends with status 1, a line on stderr that says why, and nothing on stdout.
TEST(Serve, RefusesToStartWithoutWhatItNeeds) {
  struct Case {
    std::string name;
    std::string binary;
    std::vector<std::string> env;
    std::string says;  // found in the stderr line
    bool logged;       // as a structured error line, not as the plain notice for people
  };
  // Builds the environment a host would pass, with the extra pairs on top. The "started by hand"
  // case bypasses it and passes only PATH, so that process never sees a cookie.
  const auto host = [](std::vector<std::pair<std::string, std::string>> extra) {
    return testhost::HostEnvironment({.env = std::move(extra)}, nullptr);
  };
  const std::vector<Case> cases = {
      {"started by hand",
       testhost::DefaultBinary(),
       {"PATH=/usr/bin:/bin"},
       "not meant to be run directly",
       false},
      {"wrong cookie", testhost::DefaultBinary(), host({{"TF_PLUGIN_MAGIC_COOKIE", "wrong"}}),
       "not meant to be run directly", false},
      {"unreadable host certificate", testhost::DefaultBinary(), host({{"PLUGIN_CLIENT_CERT", "garbage"}}),
       "PLUGIN_CLIENT_CERT", true},
      {"factory without service", SERVE_FIXTURE_BINARY, host({{"SERVE_FIXTURE", "no-service"}}),
       "the provider factory returned no service", true},
  };
  for (const auto& c : cases) {
    // Spawned as a bare process and not through StartPlugin, since these cases are expected to end
    // without a handshake line.
    auto p = testhost::Process::Spawn(c.binary, c.env);
    ASSERT_TRUE(p) << p.error().message();
    auto exit = (*p)->WaitExit(10s);
    ASSERT_TRUE(exit) << c.name;
    EXPECT_TRUE(exit->Exited(1)) << c.name;
    EXPECT_EQ((*p)->Stdout(), "") << c.name;
    EXPECT_TRUE((*p)->WaitForStderr(
        [&](const testhost::LogLine& l) {
          // A logged case needs a structured line at level "error"; the notice for people must be
          // a line that is not JSON. Matching the text alone would accept either form for both.
          return l.message.find(c.says) != std::string::npos && (c.logged ? l.level == "error" : !l.json);
        },
        5s))
        << c.name;
  }
}

// Follows a host through a whole session: handshake fields, socket, certificate, TLS, health,
// schema, stop. The output is compared only after the stop, so lines written during shutdown count
// too, and the TRACE level brings verbose lines into the final check that every stderr line is
// JSON.
TEST(Serve, MutualTlsHandshakeHealthSchemaAndShutdown) {
  auto plugin = StartPlugin({.log_level = "TRACE"});
  ASSERT_TRUE(plugin);
  const auto& h = plugin->handshake();
  ASSERT_EQ(h.fields.size(), 6u);
  EXPECT_EQ(h.fields[0], "1");
  EXPECT_EQ(h.fields[1], "5");
  EXPECT_EQ(h.fields[2], "unix");
  EXPECT_EQ(h.fields[4], "grpc");
  EXPECT_TRUE(fs::path(h.address).is_absolute());
  struct stat st {};
  ASSERT_EQ(::stat(h.address.c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  ASSERT_EQ(::stat(fs::path(h.address).parent_path().c_str(), &st), 0);
  // The mask 077 keeps the group and other bits: mode 0700 gives 0, while 0755 would give 055 and
  // fail.
  EXPECT_EQ(st.st_mode & 077, 0u) << "the socket's directory is open to others";

  // The announced certificate is for localhost, and it is the one the server presents.
  ASSERT_TRUE(h.tls());
  // d2i_X509 moves the pointer it is given past the bytes it has read, so it gets a local copy of
  // the pointer. With a null first argument it allocates the certificate, which X509_free releases
  // below.
  auto* der = reinterpret_cast<const unsigned char*>(h.server_cert_der.data());
  X509* cert = d2i_X509(nullptr, &der, static_cast<long>(h.server_cert_der.size()));
  ASSERT_NE(cert, nullptr);
  // X509_check_host returns 1 for a match, 0 for none and a negative number on error, so the
  // result is compared with 1 and not taken as a truth value.
  EXPECT_EQ(X509_check_host(cert, "localhost", 0, 0, nullptr), 1);
  X509_free(cert);
  // Hosts negotiate TLS 1.3 and, from some releases on, insist on ALPN "h2".
  auto session = testhost::ProbeTls(h.address, h.ServerCertPem(), &plugin->identity(), {.alpn = {"h2"}});
  ASSERT_TRUE(session) << session.error().message();
  EXPECT_EQ(session->alpn, "h2");
  EXPECT_EQ(session->version, "TLSv1.3");
  EXPECT_EQ(session->peer_cert_der, h.server_cert_der);

  // In the gRPC health protocol the empty service name asks about the server as a whole; "plugin"
  // asks about the one named service.
  for (std::string service : {"plugin", ""}) {
    auto health = plugin->connection().CheckHealth(service);
    ASSERT_TRUE(health) << health.error().message();
    EXPECT_EQ(*health, grpc::health::v1::HealthCheckResponse::SERVING) << service;
  }

  auto schema = testhost::Call(plugin->provider(), &tfplugin5::Provider::Stub::GetSchema,
                               tfplugin5::GetProviderSchema::Request());
  ASSERT_TRUE(schema) << schema.error().message();
  EXPECT_TRUE(schema->has_provider());
  EXPECT_TRUE(schema->provider().has_block());
  for (const auto& [name, resource] : schema->resource_schemas()) EXPECT_TRUE(resource.has_block()) << name;
  EXPECT_TRUE(schema->data_source_schemas().empty());
  EXPECT_TRUE(schema->diagnostics().empty());

  ExpectCleanStop(*plugin);
  // One line on stdout, and every stderr line is one the host can level.
  EXPECT_EQ(plugin->process().Stdout(), h.fields[0] + "|" + h.fields[1] + "|" + h.fields[2] + "|" +
                                            h.address + "|" + h.fields[4] + "|" + h.fields[5] + "\n");
  auto logs = plugin->process().Stderr();
  EXPECT_FALSE(logs.empty());
  for (const auto& l : logs) EXPECT_TRUE(l.json) << l.raw;
}

TEST(Serve, RefusesClientsWithoutTheHostCertificate) {
  auto plugin = StartPlugin();
  ASSERT_TRUE(plugin);
  auto stranger = sdk::plugin::GenerateCertificate(sdk::plugin::Curve::P521);
  ASSERT_TRUE(stranger);
  struct Case {
    std::string name;
    const sdk::plugin::Certificate* client;
  };
  const auto handshake_failed = [](const testhost::LogLine& l) {
    return l.level == "error" && l.message.find("Handshake failed") != std::string::npos;
  };
  // Number of refusals expected so far. The stderr lines accumulate, so the second client waits
  // for two matching lines; waiting for one would be met by the line the first client caused.
  size_t refused = 0;
  for (const auto& c : std::vector<Case>{{"no certificate", nullptr}, {"another certificate", &*stranger}}) {
    EXPECT_FALSE(plugin->Dial(c.client)->CheckHealth("plugin", 3s)) << c.name << " was let in";
    // The plugin's TLS layer is what refused it.
    EXPECT_TRUE(plugin->process().WaitForStderr(handshake_failed, 5s, ++refused)) << c.name;
  }
  // The host's own certificate still gets through.
  EXPECT_TRUE(plugin->Dial(&plugin->identity())->CheckHealth("plugin"));
  ExpectCleanStop(*plugin);
}

// Without mutual TLS the line keeps its six fields and the last one is empty, as in
// "1|5|unix|/tmp/s|grpc|". A host that splits on the bars still finds every field in its place.
TEST(Serve, WithoutClientCertificateServesPlaintext) {
  auto plugin = StartPlugin({.mtls = false});
  ASSERT_TRUE(plugin);
  ASSERT_EQ(plugin->handshake().fields.size(), 6u);
  EXPECT_EQ(plugin->handshake().fields[5], "");
  EXPECT_FALSE(plugin->handshake().tls());
  ExpectCleanStop(*plugin);
}

TEST(Serve, SigintDoesNotStopThePlugin) {
  auto plugin = StartPlugin();
  ASSERT_TRUE(plugin);
  // A terminal sends Ctrl-C to the whole foreground process group, so a plugin gets SIGINT along
  // with its host and has to stay up until the host stops it.
  plugin->process().Signal(SIGINT);
  EXPECT_FALSE(plugin->process().WaitExit(300ms));
  EXPECT_TRUE(plugin->connection().CheckHealth("plugin"));
  ExpectCleanStop(*plugin);
}

TEST(Serve, HonoursSocketDirectoryAndVersionOffers) {
  // The process id keeps test runs that share a temporary directory apart.
  fs::path base = fs::temp_directory_path() / ("plugin-sockets-" + std::to_string(::getpid()));
  fs::create_directories(base);
  for (std::string versions : {"5", "6,5", "5,6"}) {
    auto plugin =
        StartPlugin({.protocol_versions = versions, .env = {{"PLUGIN_UNIX_SOCKET_DIR", base.string()}}});
    ASSERT_TRUE(plugin) << versions;
    EXPECT_EQ(plugin->handshake().protocol_version, 5) << versions;
    // Two levels up from the socket: base, then the private directory made for this start, then
    // the socket itself.
    EXPECT_EQ(fs::path(plugin->handshake().address).parent_path().parent_path(), base);
    ExpectCleanStop(*plugin);
  }
  // Still empty after three starts, so each plugin removed its own private directory but left the
  // shared base alone.
  EXPECT_TRUE(fs::is_empty(base));
  fs::remove_all(base);
}

// A client that keeps its connection and a stream open past Shutdown delays the end by the shutdown grace at
// most; the host's kill two seconds later is never needed.
TEST(Serve, ShutdownDoesNotWaitForLingeringClients) {
  auto plugin = StartPlugin();
  ASSERT_TRUE(plugin);
  auto lingering = plugin->Dial(&plugin->identity());
  // Declared before the stream because gRPC requires the context to outlive the call that uses it;
  // locals are destroyed in reverse order.
  grpc::ClientContext stream_context;
  auto stream = lingering->stdio().StreamStdio(&stream_context, google::protobuf::Empty());
  // Proves that the lingering connection is really up before the shutdown begins. A channel that
  // had not connected yet would delay nothing.
  ASSERT_TRUE(lingering->CheckHealth("plugin"));
  ExpectCleanStop(*plugin);
  ::plugin::StdioData data;
  // Read returns false once the stream has ended, so the client is cut off and not left hanging.
  EXPECT_FALSE(stream->Read(&data));
}

// Messages above gRPC's default 4 MiB limit pass both ways.
TEST(Serve, CarriesLargeMessages) {
  // SERVE_FIXTURE is not set here, so the fixture falls through to its listening provider, which
  // echoes the configuration.
  auto plugin = StartPlugin({.binary = SERVE_FIXTURE_BINARY});
  ASSERT_TRUE(plugin);
  tfplugin5::PrepareProviderConfig::Request request;
  // 12 << 20 is 12 MiB, three times the default limit, and the echo makes it cross in both
  // directions.
  std::string big(12 << 20, '\0');
  // Marks the first byte of each 4096-byte step with the step's number modulo 256, so lost or
  // shifted data would show up in the comparison.
  for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>(i / 4096);
  request.mutable_config()->set_msgpack(big);
  auto response =
      testhost::Call(plugin->provider(), &tfplugin5::Provider::Stub::PrepareProviderConfig, request);
  ASSERT_TRUE(response) << response.error().message();
  // Compared inside EXPECT_TRUE so that a mismatch does not print two 12 MiB strings.
  EXPECT_TRUE(response->prepared_config().msgpack() == big);
  ExpectCleanStop(*plugin);
}

TEST(Serve, ProviderServiceHearsOfTheShutdown) {
  auto plugin = StartPlugin({.binary = SERVE_FIXTURE_BINARY, .env = {{"SERVE_FIXTURE", "listener"}}});
  ASSERT_TRUE(plugin);
  ExpectCleanStop(*plugin);
  // Read after the stop, because the line is written during shutdown. The fixture's "[INFO] "
  // prefix arrives as the level "info" and is no longer part of the message.
  auto logs = plugin->process().Stderr();
  EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const auto& l) {
    return l.level == "info" && l.message == "fixture: told of the shutdown";
  }));
}

}  // namespace
