// A command and its arguments.
#pragma once

#include <string>

#include "api/workload/workload_models/api.h"

namespace workload_models {

// Keeps the command and its arguments as separate list elements, so an argument with a space in it
// stays whole: echo followed by "a b" is two elements, not three.
struct V1ExecAction {
  oa::List<std::string> Command{};

  static const oa::Table& Fields() {
    static const oa::Table table("V1ExecAction", {
                                                     {"command", &V1ExecAction::Command},
                                                 });
    return table;
  }
  bool operator==(const V1ExecAction&) const = default;
};

}  // namespace workload_models
