// The selector term shape shared by the workload and networking APIs (V1MatchExpression,
// NetworkMatchExpression, Metav1MatchExpression): a key, an operator (free text), and the values the operator
// relates the key to.
#pragma once

#include <string>

#include "api/common_models/record_name.h"
#include "sdk/openapi/model.h"

namespace common_models {

template <RecordName Name>
struct MatchExpression {
  std::string Key{};
  std::string Operator{};
  sdk::openapi::List<std::string> Values{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table(Name.view(), {
                                                            {"key", &MatchExpression::Key},
                                                            {"operator", &MatchExpression::Operator},
                                                            {"values", &MatchExpression::Values},
                                                        });
    return table;
  }
  bool operator==(const MatchExpression&) const = default;
};

}  // namespace common_models
