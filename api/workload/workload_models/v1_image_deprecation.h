// The deprecation, obsoletion and deletion dates of an image.
#pragma once

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Keeps three dates, each tied to its key by Fields. They are not wrapped in optionals, so a date
// nobody set holds the default value of oa::DateTime. The members stand in alphabetical order,
// which says nothing about their order in time.
struct V1ImageDeprecation {
  oa::DateTime DeletionDate{};
  oa::DateTime DeprecationDate{};
  oa::DateTime ObsoletionDate{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ImageDeprecation",
                                 {
                                     {"deletionDate", &V1ImageDeprecation::DeletionDate},
                                     {"deprecationDate", &V1ImageDeprecation::DeprecationDate},
                                     {"obsoletionDate", &V1ImageDeprecation::ObsoletionDate},
                                 });
    return table;
  }
  bool operator==(const V1ImageDeprecation&) const = default;
};

}  // namespace workload_models
