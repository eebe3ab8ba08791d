/*
 * Runs one plugin process from launch to exit. Start makes the certificate, spawns the binary,
 * reads the handshake, dials, checks health and opens the stdio stream, each step using the result
 * of the one before. A failure on the way destroys the half-built Plugin, whose destructor calls
 * Stop, so Stop has to cope with a connection or stream that was never opened.
 */
#include "tests/support/host/plugin.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "sdk/plugin/handshake.h"
#include "tests/support/host/rpc.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testhost {
namespace {

// Variables a host sets itself; inherited copies would change what the plugin sees.
bool IsHostVariable(std::string_view entry) {
  // Entries ending in "=" match one variable exactly; the other two match whole families, so
  // TF_LOG_PATH is dropped along with TF_LOG.
  for (std::string_view prefix : {"TF_PLUGIN_MAGIC_COOKIE=", "PLUGIN_", "TF_LOG", "TF_REATTACH_PROVIDERS="}) {
    if (entry.starts_with(prefix)) return true;
  }
  return false;
}

// Takes the lines the reader thread has stored so far; output still on its way is not waited for.
std::string StderrText(const Process& p) {
  std::string out;
  for (const auto& l : p.Stderr()) out += "\n  " + l.raw;
  return out.empty() ? std::string() : "; plugin stderr:" + out;
}

}  // namespace

std::string DefaultBinary() { return CORVELLAN_PLUGIN_BINARY; }

std::vector<std::string> HostEnvironment(const Options& options, const sdk::plugin::Certificate* client) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!IsHostVariable(*e)) env.emplace_back(*e);
  }
  env.push_back(std::string(sdk::plugin::kMagicCookieKey) + "=" +
                std::string(sdk::plugin::kMagicCookieValue));
  env.push_back("PLUGIN_PROTOCOL_VERSIONS=" + options.protocol_versions);
  if (client != nullptr) env.push_back("PLUGIN_CLIENT_CERT=" + client->cert_pem);
  if (!options.log_level.empty()) env.push_back("TF_LOG=" + options.log_level);
  for (const auto& [k, v] : options.env) {
    // Extras come last and so override even the variables set above. The "=" in the prefix keeps
    // an extra named HOME from removing HOMEPAGE; if a name is given twice, the last value wins.
    std::erase_if(env, [&k](const std::string& e) { return e.starts_with(k + "="); });
    env.push_back(k + "=" + v);
  }
  return env;
}

sdk::Result<std::unique_ptr<Plugin>> Plugin::Start(Options options) {
  std::unique_ptr<Plugin> p(new Plugin());
  if (options.mtls) {
    // A P-521 certificate, as the host makes its own.
    auto cert = sdk::plugin::GenerateCertificate(sdk::plugin::Curve::P521);
    if (!cert) return sdk::Fail(sdk::Error::Wrap("host certificate", cert.error()));
    // Kept in the object because the same certificate is announced in the environment and later
    // presented when dialling.
    p->identity_ = std::move(*cert);
  }
  const std::string binary = options.binary.empty() ? DefaultBinary() : options.binary;
  auto process = Process::Spawn(binary, HostEnvironment(options, options.mtls ? &p->identity_ : nullptr));
  if (!process) return sdk::Fail(process.error());
  p->process_ = std::move(*process);

  auto line = p->process_->FirstStdoutLine(options.start_timeout);
  if (!line)
    return sdk::Fail(sdk::Error::Wrap("read handshake", line.error()).message() + StderrText(*p->process_));
  auto handshake = ParseHandshake(*line);
  if (!handshake) return sdk::Fail(handshake.error().message() + StderrText(*p->process_));
  p->handshake_ = std::move(*handshake);
  // Connection::Dial treats the address as a Unix socket path, so no other network can be used.
  if (p->handshake_.network != "unix") return sdk::Fail("unexpected network " + p->handshake_.network);

  p->connection_ = Connection::Dial(p->handshake_, options.mtls ? &p->identity_ : nullptr);
  // This is the first call on the new channel, so connection and TLS errors surface here.
  auto health = p->connection_->CheckHealth("plugin");
  if (!health) return sdk::Fail(health.error().message() + StderrText(*p->process_));
  if (*health != grpc::health::v1::HealthCheckResponse::SERVING) {
    return sdk::Fail("health of \"plugin\" is " + std::to_string(*health) + ", not SERVING");
  }
  p->OpenStdio();
  return p;
}

void Plugin::OpenStdio() {
  // The context is a member so that Stop can cancel the stream from its own thread; it must
  // outlive the reader thread.
  stdio_context_ = std::make_unique<grpc::ClientContext>();
  auto reader = connection_->stdio().StreamStdio(stdio_context_.get(), google::protobuf::Empty());
  stdio_reader_ = std::thread([reader = std::move(reader)] {
    ::plugin::StdioData data;
    // The data is read and dropped; the loop ends when the plugin closes the stream or Stop
    // cancels it.
    while (reader->Read(&data)) {
    }
    reader->Finish();
  });
}

std::unique_ptr<Connection> Plugin::Dial(const sdk::plugin::Certificate* client) const {
  return Connection::Dial(handshake_, client);
}

StopResult Plugin::Stop(std::chrono::milliseconds grace) {
  // Makes a second call harmless, including the one from the destructor after an explicit Stop.
  if (stopped_) return *stopped_;
  StopResult result;
  auto started = std::chrono::steady_clock::now();
  if (connection_) {
    (void)Call(connection_->controller(), &::plugin::GRPCController::Stub::Shutdown, ::plugin::Empty(),
               grace);
  }
  // Cancelling comes before the join, because the reader may be blocked in Read. The context and
  // connection go only after the join, when the thread no longer uses them.
  if (stdio_context_) stdio_context_->TryCancel();
  if (stdio_reader_.joinable()) stdio_reader_.join();
  stdio_context_.reset();
  connection_.reset();
  // The grace period starts afresh here, after having been given to the Shutdown call too, so
  // stopping can take longer than one period.
  auto exit = process_->WaitExit(grace);
  result.killed = !exit;
  result.exit = exit ? *exit : process_->Kill();
  result.elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  result.socket_removed = ::access(handshake_.address.c_str(), F_OK) != 0;
  stopped_ = result;
  return result;
}

Plugin::~Plugin() {
  // There is no process when spawning failed, and Stop needs one.
  if (process_) Stop();
}

}  // namespace testhost
