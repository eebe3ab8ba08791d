// Who may read a bucket's objects. Case-sensitive.
#pragma once

#include <string_view>

#include "api/storage/storage_models/api.h"

namespace storage_models {

struct StorageBucketVisibility : oa::Enumeration<StorageBucketVisibility> {
  using Enumeration::Enumeration;
  static constexpr std::string_view kName = "StorageBucketVisibility";
  static constexpr std::string_view kValues = R"(["PRIVATE", "PUBLIC"])";
};

}  // namespace storage_models
