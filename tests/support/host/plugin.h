// The test host: starts the plugin binary as a Terraform host does, connects to it over the announced socket
// and ends it the way the host does. Process, handshake and connection are separate pieces (process.h,
// handshake.h, connection.h); RPC helpers (rpc.h) and value encoding build on top of the connection.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/base/error.h"
#include "sdk/plugin/certificate.h"
#include "tests/support/host/connection.h"
#include "tests/support/host/handshake.h"
#include "tests/support/host/process.h"

namespace testhost {

struct Options {
  std::string binary{};                   // empty: the plugin binary of this build
  bool mtls = true;                       // send a client certificate in PLUGIN_CLIENT_CERT
  std::string protocol_versions = "6,5";  // PLUGIN_PROTOCOL_VERSIONS
  std::string log_level{};                // TF_LOG; empty leaves it unset
  std::vector<std::pair<std::string, std::string>>
      env{};  // extra variables; they replace any of the same name
  std::chrono::milliseconds start_timeout = std::chrono::seconds(30);
};

// The path of the plugin binary this build made.
std::string DefaultBinary();

// The environment a host gives the plugin: this process's own, less any handshake and log variables it
// carries, plus the magic cookie, the offered versions, the client certificate (when given), TF_LOG and the
// extras.
std::vector<std::string> HostEnvironment(const Options& options, const sdk::plugin::Certificate* client);

struct StopResult {
  ExitStatus exit;
  bool killed = false;                  // still running when the grace period ended
  std::chrono::milliseconds elapsed{};  // from the Shutdown call to the end of the process
  bool socket_removed = false;          // the announced socket file no longer exists
};

class Plugin {
 public:
  // Starts the plugin, reads and checks its handshake line, dials it, checks that health reports "plugin" as
  // SERVING, and opens the stdio stream the host opens. Errors carry the plugin's stderr.
  static sdk::Result<std::unique_ptr<Plugin>> Start(Options options = {});
  ~Plugin();

  const Handshake& handshake() const { return handshake_; }
  // The host's client certificate; empty when started without mTLS.
  const sdk::plugin::Certificate& identity() const { return identity_; }
  Process& process() { return *process_; }
  Connection& connection() { return *connection_; }
  tfplugin5::Provider::Stub& provider() { return connection_->provider(); }

  // Another connection to the same plugin that presents `client` (null: no certificate).
  std::unique_ptr<Connection> Dial(const sdk::plugin::Certificate* client) const;

  // The host's end of a plugin: GRPCController.Shutdown (its result ignored), the connection closed, up to
  // `grace` for the process to exit, then SIGKILL. Later calls return the first result.
  StopResult Stop(std::chrono::milliseconds grace = std::chrono::seconds(2));

 private:
  Plugin() = default;
  void OpenStdio();

  Handshake handshake_;
  sdk::plugin::Certificate identity_;
  std::unique_ptr<Process> process_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<grpc::ClientContext> stdio_context_;
  std::thread stdio_reader_;
  std::optional<StopResult> stopped_;
};

}  // namespace testhost
