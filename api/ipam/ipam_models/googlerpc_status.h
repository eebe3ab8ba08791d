// The error of a failed long-running operation: a gRPC-style code, a message and typed details. Its presence
// on an operation is what marks the operation as failed; its content is only shown.
#pragma once

#include <cstdint>
#include <string>

#include "api/ipam/ipam_models/protobuf_any.h"

namespace ipam_models {

struct GooglerpcStatus {
  std::int32_t Code{};
  oa::List<ProtobufAny> Details{};
  std::string Message{};

  static const oa::Table& Fields() {
    static const oa::Table table("GooglerpcStatus", {
                                                        {"code", &GooglerpcStatus::Code},
                                                        {"details", &GooglerpcStatus::Details},
                                                        {"message", &GooglerpcStatus::Message},
                                                    });
    return table;
  }
  bool operator==(const GooglerpcStatus&) const = default;
};

}  // namespace ipam_models
