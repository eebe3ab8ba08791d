// An address block of a rule's peers, less the blocks excepted from it. The texts are the platform's to
// parse.
#pragma once

#include <string>

#include "api/ipam/ipam_models/api.h"

namespace ipam_models {

struct V1IPBlock {
  std::string Cidr{};
  oa::List<std::string> Except{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1IPBlock", {
                                                  {"cidr", &V1IPBlock::Cidr},
                                                  {"except", &V1IPBlock::Except},
                                              });
    return table;
  }
  bool operator==(const V1IPBlock&) const = default;
};

}  // namespace ipam_models
