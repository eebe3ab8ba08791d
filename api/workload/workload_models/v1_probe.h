// One check of a container or virtual machine, with its timing and thresholds.
#pragma once

#include <cstdint>
#include <optional>

#include "api/workload/workload_models/v1_exec_action.h"
#include "api/workload/workload_models/v1_http_get_action.h"
#include "api/workload/workload_models/v1_tcp_socket_action.h"

namespace workload_models {

// Holds one health check as three optional kinds of action beside plain timing numbers, and
// describes itself through Fields(), which ties a JSON key to each member. Nothing in the type
// makes the actions exclude one another, so a record can hold none of them or several at once.
struct V1Probe {
  std::optional<V1ExecAction> Exec{};
  // A plain integer starts at 0, so the record can't tell a threshold that was left out from one
  // given as 0; the other four numbers behave the same way.
  std::int32_t FailureThreshold{};
  std::optional<V1HTTPGetAction> HTTPGet{};
  std::int32_t InitialDelaySeconds{};
  std::int32_t PeriodSeconds{};
  std::int32_t SuccessThreshold{};
  std::optional<V1TCPSocketAction> TCPSocket{};
  std::int32_t TimeoutSeconds{};

  static const oa::Table& Fields() {
    // Built on the first call and shared by later ones; a new member needs a row here as well,
    // since operator== picks it up by itself but the table does not.
    static const oa::Table table("V1Probe", {
                                                {"exec", &V1Probe::Exec},
                                                {"failureThreshold", &V1Probe::FailureThreshold},
                                                {"httpGet", &V1Probe::HTTPGet},
                                                {"initialDelaySeconds", &V1Probe::InitialDelaySeconds},
                                                {"periodSeconds", &V1Probe::PeriodSeconds},
                                                {"successThreshold", &V1Probe::SuccessThreshold},
                                                {"tcpSocket", &V1Probe::TCPSocket},
                                                {"timeoutSeconds", &V1Probe::TimeoutSeconds},
                                            });
    return table;
  }
  bool operator==(const V1Probe&) const = default;
};

}  // namespace workload_models
