// The shape of the route operations' bodies and answers: one record holding one route. Each envelope is a
// distinct type named by its record name.
#pragma once

#include <optional>

#include "api/common_models/record_name.h"
#include "api/ipam/ipam_models/network_route.h"

namespace ipam_models {

template <common_models::RecordName Name>
struct RouteEnvelope {
  std::optional<NetworkRoute> Route{};

  static const oa::Table& Fields() {
    static const oa::Table table(Name.view(), {
                                                  {"route", &RouteEnvelope::Route},
                                              });
    return table;
  }
  bool operator==(const RouteEnvelope&) const = default;
};

}  // namespace ipam_models
