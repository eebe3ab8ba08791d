#include "sdk/plugin/serve.h"

#include <grpc/grpc.h>
#include <grpc/support/log.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/health_check_service_interface.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fmt/format.h>

#include "sdk/log/log.h"
#include "sdk/plugin/certificate.h"
#include "sdk/plugin/handshake.h"
#include "sdk/plugin/process_services.h"
#include "sdk/plugin/socket_path.h"

namespace sdk::plugin {
namespace {

// Large states and plans exceed gRPC's default of 4 MiB per message.
constexpr int kMaxMessageBytes = 256 << 20;
// The host kills the process 2 s after asking it to shut down; calls still running after this are cancelled.
constexpr auto kShutdownGrace = std::chrono::milliseconds(500);

constexpr std::string_view kNotStartedByHost =
    "This program is a plugin for a Terraform host and is not meant to be run directly.\n"
    "Run the host (terraform or tofu) instead; it starts the plugin when a configuration needs it.\n";

std::string_view Env(const char* name) {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string_view{} : std::string_view(v);
}

// gRPC's own diagnostics go through the provider log, so that every stderr line is one the host can level.
void RouteGrpcLog(gpr_log_func_args* args) {
  const char* tag = args->severity == GPR_LOG_SEVERITY_ERROR  ? "[ERROR]"
                    : args->severity == GPR_LOG_SEVERITY_INFO ? "[INFO]"
                                                              : "[DEBUG]";
  sdk::log::Printf("{} grpc: {}", tag, args->message);
}

// Keeps the real stdout for the handshake line alone: from here on fd 1 points at stderr, so that whatever a
// library prints can never come before or after the handshake on the host's stdout pipe.
int ReserveStdout() {
  std::fflush(stdout);
  int fd = ::dup(STDOUT_FILENO);
  if (fd < 0) return STDOUT_FILENO;
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  return fd;
}

Status WriteAll(int fd, std::string_view s) {
  while (!s.empty()) {
    ssize_t n = ::write(fd, s.data(), s.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(fmt::format("write handshake line: {}", std::strerror(errno)));
    s.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

struct Credentials {
  std::shared_ptr<grpc::ServerCredentials> server;
  std::string cert_der;  // empty when serving plaintext
};

// Mutual TLS when the host sent its certificate: the plugin's own certificate, client certificates required
// and verified against the host's. Plaintext otherwise, as the host then expects.
Result<Credentials> MakeCredentials(std::string_view client_cert_pem) {
  if (client_cert_pem.empty()) {
    sdk::log::Line("[WARN] plugin: PLUGIN_CLIENT_CERT is not set; serving without TLS");
    return Credentials{grpc::InsecureServerCredentials(), {}};
  }
  if (auto ok = CheckCertificatePem(client_cert_pem); !ok) {
    return Fail(Error::Wrap("read the host's certificate from PLUGIN_CLIENT_CERT", ok.error()));
  }
  auto cert = GenerateCertificate(Curve::P256);
  if (!cert) return Fail(cert.error());
  grpc::SslServerCredentialsOptions options(GRPC_SSL_REQUEST_AND_REQUIRE_CLIENT_CERTIFICATE_AND_VERIFY);
  options.pem_root_certs = std::string(client_cert_pem);
  options.pem_key_cert_pairs.push_back({cert->key_pem, cert->cert_pem});
  return Credentials{grpc::SslServerCredentials(options), std::move(cert->cert_der)};
}

int StartFailed(const Error& e) {
  sdk::log::Printf("[ERROR] plugin: failed to start serving: {}", e.message());
  return 1;
}

}  // namespace

int Serve(ProviderFactory factory) {
  if (Env(kMagicCookieKey.data()) != kMagicCookieValue) {
    std::fputs(kNotStartedByHost.data(), stderr);
    return 1;
  }
  // Ctrl-C reaches the whole process group; the host answers it with Stop and keeps using the plugin.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  int handshake_fd = ReserveStdout();
  gpr_set_log_function(RouteGrpcLog);
  // A reference to the gRPC library that is never released: its teardown, which would otherwise run when the
  // last server and credentials object goes, can block on its own executor threads and turn the host's
  // orderly Shutdown into a kill. The process ends right after serving, so nothing needs tearing down.
  grpc_init();

  const char* offered_env = std::getenv("PLUGIN_PROTOCOL_VERSIONS");
  auto offered = ParseProtocolVersions(offered_env == nullptr ? "" : offered_env);
  for (const auto& bad : offered.invalid) {
    sdk::log::Printf("[WARN] plugin: ignoring invalid protocol version {:?} in PLUGIN_PROTOCOL_VERSIONS",
                     bad);
  }
  // A host that does not offer 5 learns from the announced version that it cannot use this plugin.
  if (offered_env != nullptr && !offered.versions.contains(kProtocolVersion)) {
    sdk::log::Printf("[WARN] plugin: the host offers protocol versions {:?}; this plugin speaks only {}",
                     std::string(offered_env), kProtocolVersion);
  }

  auto credentials = MakeCredentials(Env("PLUGIN_CLIENT_CERT"));
  if (!credentials) return StartFailed(credentials.error());
  auto socket = SocketPath::Create(SocketPath::BaseDirFromEnvironment());
  if (!socket) return StartFailed(socket.error());

  std::unique_ptr<tfplugin5::Provider::Service> provider = factory ? factory() : nullptr;
  if (!provider) return StartFailed(Error("the provider factory returned no service"));
  ShutdownSignal shutdown;
  ControllerService controller(shutdown);
  StdioService stdio(shutdown);

  grpc::EnableDefaultHealthCheckService(true);
  grpc::ServerBuilder builder;
  int bound = 0;
  builder.AddListeningPort("unix:" + socket->path(), credentials->server, &bound);
  builder.SetMaxReceiveMessageSize(kMaxMessageBytes);
  builder.SetMaxSendMessageSize(kMaxMessageBytes);
  builder.RegisterService(provider.get());
  builder.RegisterService(&controller);
  builder.RegisterService(&stdio);
  std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
  if (!server || bound == 0) return StartFailed(Error("listen on " + socket->path()));
  server->GetHealthCheckService()->SetServingStatus("plugin", true);

  if (auto ok = WriteAll(handshake_fd, HandshakeLine(socket->path(), credentials->cert_der)); !ok) {
    server->Shutdown();
    return StartFailed(ok.error());
  }
  sdk::log::Printf("[DEBUG] plugin: serving protocol {} on {}", kProtocolVersion, socket->path());

  shutdown.Wait();
  if (auto* listener = dynamic_cast<ShutdownListener*>(provider.get())) listener->OnShutdown();
  server->Shutdown(std::chrono::system_clock::now() + kShutdownGrace);
  server->Wait();
  sdk::log::Line("[DEBUG] plugin: server stopped");
  return 0;
}

}  // namespace sdk::plugin
