/*
 * Lets the host end the plugin process. The Shutdown handler sets a flag guarded by a mutex and
 * wakes the waiters: the open stdio stream, which then returns, and whichever thread waits to stop
 * the server. The flag is not reset, so a wait that begins after the notification returns at once.
 */
#include "sdk/plugin/process_services.h"

#include "sdk/log/log.h"

namespace sdk::plugin {

void ShutdownSignal::Notify() {
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
  }
  cv_.notify_all();
}

bool ShutdownSignal::Requested() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

bool ShutdownSignal::WaitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The predicate absorbs spurious wake-ups, and its last value is the result, so a timeout gives
  // false.
  return cv_.wait_for(lock, timeout, [this] { return requested_; });
}

void ShutdownSignal::Wait() const {
  std::unique_lock lock(mutex_);
  cv_.wait(lock, [this] { return requested_; });
}

grpc::Status ControllerService::Shutdown(grpc::ServerContext*, const ::plugin::Empty*, ::plugin::Empty*) {
  sdk::log::Line("[DEBUG] plugin: the host asked the plugin to shut down");
  signal_.Notify();
  return grpc::Status::OK;
}

grpc::Status StdioService::StreamStdio(grpc::ServerContext* context, const google::protobuf::Empty*,
                                       grpc::ServerWriter<::plugin::StdioData>*) {
  // The synchronous API has no cancellation callback, so the cancel flag is looked at between short waits.
  while (!context->IsCancelled()) {
    // A cancelled stream is noticed within about 100 ms; a shutdown ends the wait immediately.
    if (signal_.WaitFor(std::chrono::milliseconds(100))) break;
  }
  return grpc::Status::OK;
}

}  // namespace sdk::plugin
