// A typed opaque value: the name of its type and its serialised bytes (standard base64 in JSON). Carries the
// metadata and response of a long-running operation and the details of its error; nothing here reads them.
#pragma once

#include <string>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct ProtobufAny {
  std::string TypeURL{};
  oa::Bytes Value{};

  static const oa::Table& Fields() {
    static const oa::Table table("ProtobufAny", {
                                                    {"typeUrl", &ProtobufAny::TypeURL},
                                                    {"value", &ProtobufAny::Value},
                                                });
    return table;
  }
  bool operator==(const ProtobufAny&) const = default;
};

}  // namespace ipam_models
