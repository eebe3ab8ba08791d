// Registry credentials of a workload. A failing element is named by its bare index.
#pragma once

#include "api/workload/workload_models/v1_image_pull_credential.h"

namespace workload_models {

struct V1WrappedImagePullCredentials : oa::ListType<V1ImagePullCredential> {
  using ListType::ListType;
};

}  // namespace workload_models
