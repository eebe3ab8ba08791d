// One chunk of an instance's log output, as raw bytes.
#pragma once

#include "api/workload/workload_models/api.h"

namespace workload_models {

struct V1LogChunk {
  oa::Bytes Bytes{};  // written as standard base64 with padding

  static const oa::Table& Fields() {
    static const oa::Table table("V1LogChunk", {
                                                   {"bytes", &V1LogChunk::Bytes},
                                               });
    return table;
  }
  bool operator==(const V1LogChunk&) const = default;
};

}  // namespace workload_models
