// Serving a provider to a Terraform host: the handshake, automatic mutual TLS, the gRPC server with the
// health, controller and stdio services, and an orderly end when the host asks for it.
#pragma once

#include <functional>
#include <memory>

#include "sdk/tfplugin5/tfplugin5.grpc.pb.h"

namespace sdk::plugin {

// Builds the provider service; called once, before the server starts.
using ProviderFactory = std::function<std::unique_ptr<tfplugin5::Provider::Service>()>;

// A provider service that also derives from this is told when the host ends the process, before the server
// stops and cancels the calls still in flight, so that it can make their work end early.
class ShutdownListener {
 public:
  virtual ~ShutdownListener() = default;
  virtual void OnShutdown() = 0;
};

// Runs the plugin until the host shuts it down and returns the process exit status: 0 after the host's
// Shutdown, 1 when the process was not started by a host (a notice on stderr says so) or could not start
// serving.
int Serve(ProviderFactory factory);

}  // namespace sdk::plugin
