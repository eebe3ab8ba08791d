// A reference to a field of the instance.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Names an instance field by its path and pairs it with a flag, both mapped to keys in Fields.
struct V1InstanceFieldRef {
  std::string FieldPath{};
  // A plain bool that is false until set, not a std::optional, so false and not given look the
  // same.
  bool Optional{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1InstanceFieldRef", {
                                                           {"fieldPath", &V1InstanceFieldRef::FieldPath},
                                                           {"optional", &V1InstanceFieldRef::Optional},
                                                       });
    return table;
  }
  bool operator==(const V1InstanceFieldRef&) const = default;
};

}  // namespace workload_models
