// The shape of the protocols without ports: a record with no fields, whose presence in a rule's protocols is
// all it says. It is written as {}, and any object read makes it present, its members dropped. Each is a
// distinct type named by its record name.
#pragma once

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct EmptyProtocol {
  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {});
    return table;
  }
  bool operator==(const EmptyProtocol&) const = default;
};

}  // namespace ipam_models
