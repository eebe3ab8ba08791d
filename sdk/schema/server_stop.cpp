// Stop and the contexts of calls: every call's context derives from one root that Stop cancels and renews.
#include <chrono>

#include "sdk/schema/provider_server.h"

namespace sdk::schema {

grpc::Status ProviderServer::Stop(Ctx*, const tfplugin5::Stop::Request*, tfplugin5::Stop::Response*) {
  CancelInFlight();
  return grpc::Status::OK;
}

void ProviderServer::CancelInFlight() {
  std::lock_guard lock(mu_);
  stop_root_.Cancel();
  stop_root_ = Context().WithCancel();
}

Context ProviderServer::CallContext(const Ctx* call) const {
  Context ctx;
  {
    std::lock_guard lock(mu_);
    ctx = stop_root_.WithCancel();
  }
  if (call == nullptr) return ctx;
  // The host sets no deadline in practice; when one is set it bounds the call's work too.
  auto remaining = call->deadline() - std::chrono::system_clock::now();
  if (remaining < std::chrono::hours(24 * 365)) {
    ctx = ctx.WithDeadline(Context::Clock::now() +
                           std::chrono::duration_cast<Context::Clock::duration>(remaining));
  }
  return ctx;
}

}  // namespace sdk::schema
