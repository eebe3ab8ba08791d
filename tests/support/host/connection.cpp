/*
 * Opens a gRPC channel to the plugin's Unix socket and hangs one stub per service on it. The
 * handshake decides between TLS and plaintext, and all stubs share the one channel. The health
 * check is an ordinary call through such a stub.
 */
#include "tests/support/host/connection.h"

#include <limits>

#include "tests/support/host/rpc.h"

namespace testhost {

std::unique_ptr<Connection> Connection::Dial(const Handshake& handshake,
                                             const sdk::plugin::Certificate* client) {
  grpc::ChannelArguments args;
  // Without this gRPC refuses received messages above 4 MB.
  args.SetMaxReceiveMessageSize(std::numeric_limits<int>::max());
  args.SetMaxSendMessageSize(std::numeric_limits<int>::max());
  std::shared_ptr<grpc::ChannelCredentials> credentials;
  if (handshake.tls()) {
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = handshake.ServerCertPem();
    if (client != nullptr) {
      tls.pem_private_key = client->key_pem;
      tls.pem_cert_chain = client->cert_pem;
    }
    credentials = grpc::SslCredentials(tls);
    // A Unix socket path is no host name, so the name to match against the certificate is given
    // here.
    args.SetSslTargetNameOverride("localhost");
  } else {
    credentials = grpc::InsecureChannelCredentials();
  }
  auto c = std::unique_ptr<Connection>(new Connection());
  // Creating a channel does not connect yet; a dead socket or a failed TLS exchange shows up in
  // the first call.
  c->channel_ = grpc::CreateCustomChannel("unix:" + handshake.address, credentials, args);
  c->provider_ = tfplugin5::Provider::NewStub(c->channel_);
  c->controller_ = ::plugin::GRPCController::NewStub(c->channel_);
  c->stdio_ = ::plugin::GRPCStdio::NewStub(c->channel_);
  c->health_ = grpc::health::v1::Health::NewStub(c->channel_);
  return c;
}

sdk::Result<ServingStatus> Connection::CheckHealth(const std::string& service,
                                                   std::chrono::milliseconds timeout) {
  grpc::health::v1::HealthCheckRequest request;
  request.set_service(service);
  auto response = Call(*health_, &grpc::health::v1::Health::Stub::Check, request, timeout);
  if (!response) return sdk::Fail(sdk::Error::Wrap("health check", response.error()));
  return response->status();
}

}  // namespace testhost
