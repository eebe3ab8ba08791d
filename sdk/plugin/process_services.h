// The services that manage the plugin process itself: the host's request to end it and the stdio stream.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "sdk/tfplugin5/controller.grpc.pb.h"
#include "sdk/tfplugin5/stdio.grpc.pb.h"

namespace sdk::plugin {

// Set once when the host asks the process to end; waiters wake up at once.
class ShutdownSignal {
 public:
  void Notify();
  bool Requested() const;
  // Waits until notified or until `timeout` passes; true when notified.
  bool WaitFor(std::chrono::milliseconds timeout) const;
  void Wait() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable cv_;
  bool requested_ = false;
};

// Answers Shutdown at once and leaves stopping the server to the thread that waits on the signal: stopping a
// server from inside one of its own handlers would wait for that handler forever.
class ControllerService final : public ::plugin::GRPCController::Service {
 public:
  explicit ControllerService(ShutdownSignal& signal) : signal_(signal) {}
  grpc::Status Shutdown(grpc::ServerContext* context, const ::plugin::Empty* request,
                        ::plugin::Empty* response) override;

 private:
  ShutdownSignal& signal_;
};

// The plugin writes its logs to stderr directly and nothing to stdout after the handshake, so the stream
// carries no data; it stays open until the host cancels it or the process ends, as the host expects.
class StdioService final : public ::plugin::GRPCStdio::Service {
 public:
  explicit StdioService(const ShutdownSignal& signal) : signal_(signal) {}
  grpc::Status StreamStdio(grpc::ServerContext* context, const google::protobuf::Empty* request,
                           grpc::ServerWriter<::plugin::StdioData>* writer) override;

 private:
  const ShutdownSignal& signal_;
};

}  // namespace sdk::plugin
