// One gRPC connection from the host to the plugin, with a stub for every service the host uses.
#pragma once

#include <grpcpp/grpcpp.h>

#include <chrono>
#include <memory>

#include "sdk/base/error.h"
#include "sdk/plugin/certificate.h"
#include "sdk/tfplugin5/controller.grpc.pb.h"
#include "sdk/tfplugin5/health.grpc.pb.h"
#include "sdk/tfplugin5/stdio.grpc.pb.h"
#include "sdk/tfplugin5/tfplugin5.grpc.pb.h"
#include "tests/support/host/handshake.h"

namespace testhost {

using ServingStatus = grpc::health::v1::HealthCheckResponse::ServingStatus;

class Connection {
 public:
  // Dials the announced socket like the host: when the handshake carries a certificate, TLS with server name
  // "localhost", that certificate as the only trusted root and `client` as the client certificate (null:
  // none); plaintext otherwise. Message limits are the host's (no practical limit).
  static std::unique_ptr<Connection> Dial(const Handshake& handshake, const sdk::plugin::Certificate* client);

  tfplugin5::Provider::Stub& provider() { return *provider_; }
  ::plugin::GRPCController::Stub& controller() { return *controller_; }
  ::plugin::GRPCStdio::Stub& stdio() { return *stdio_; }
  grpc::health::v1::Health::Stub& health() { return *health_; }
  grpc::Channel& channel() { return *channel_; }

  // The serving status of `service`, or the call's failure.
  sdk::Result<ServingStatus> CheckHealth(const std::string& service = "plugin",
                                         std::chrono::milliseconds timeout = std::chrono::seconds(5));

 private:
  std::shared_ptr<grpc::Channel> channel_;
  std::unique_ptr<tfplugin5::Provider::Stub> provider_;
  std::unique_ptr<::plugin::GRPCController::Stub> controller_;
  std::unique_ptr<::plugin::GRPCStdio::Stub> stdio_;
  std::unique_ptr<grpc::health::v1::Health::Stub> health_;
};

}  // namespace testhost
