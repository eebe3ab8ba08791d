// A long-running operation, the answer to creating, changing or deleting an allocation or an allocation
// claim and to reading or awaiting an operation. It has finished once Done is true, and failed when Error is
// present (an empty error object included).
#pragma once

#include <optional>
#include <string>

#include "api/ipam/ipam_models/googlerpc_status.h"
#include "api/ipam/ipam_models/protobuf_any.h"

namespace ipam_models {

struct V1Operation {
  bool Done{};
  std::optional<GooglerpcStatus> Error{};
  std::optional<ProtobufAny> Metadata{};
  std::string Name{};  // the operation's name on the platform, by which it is awaited
  std::optional<ProtobufAny> Response{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1Operation", {
                                                    {"done", &V1Operation::Done},
                                                    {"error", &V1Operation::Error},
                                                    {"metadata", &V1Operation::Metadata},
                                                    {"name", &V1Operation::Name},
                                                    {"response", &V1Operation::Response},
                                                });
    return table;
  }
  bool operator==(const V1Operation&) const = default;
};

}  // namespace ipam_models
