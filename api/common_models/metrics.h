// The answer of a metrics query, shared in shape by the workload and object storage APIs: a status, an error
// text and kind when the query failed, warnings, and the data as a matrix (series of many points), a vector
// (series of one point), or both. Each API instantiates the records with its own tag, so the two record sets
// stay distinct types.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/openapi/model.h"

namespace common_models {

// One point: a Unix time and a value, both carried as text.
template <class Api>
struct DataValue {
  std::string UnixTime{};
  std::string Value{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("DataValue", {
                                                            {"unixTime", &DataValue::UnixTime},
                                                            {"value", &DataValue::Value},
                                                        });
    return table;
  }
  bool operator==(const DataValue&) const = default;
};

// One series of a matrix: its labels and its points in the order given.
template <class Api>
struct DataMatrixResult {
  // the series' labels; a plain map without checks
  std::optional<std::map<std::string, std::string>> Metric{};
  sdk::openapi::List<DataValue<Api>> Values{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("DataMatrixResult", {
                                                                   {"metric", &DataMatrixResult::Metric},
                                                                   {"values", &DataMatrixResult::Values},
                                                               });
    return table;
  }
  bool operator==(const DataMatrixResult&) const = default;
};

template <class Api>
struct DataMatrix {
  sdk::openapi::List<DataMatrixResult<Api>> Results{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("DataMatrix", {
                                                             {"results", &DataMatrix::Results},
                                                         });
    return table;
  }
  bool operator==(const DataMatrix&) const = default;
};

// One series of a vector: its labels and its one point.
template <class Api>
struct DataVectorResult {
  // the series' labels; a plain map without checks
  std::optional<std::map<std::string, std::string>> Metric{};
  std::optional<DataValue<Api>> Value{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("DataVectorResult", {
                                                                   {"metric", &DataVectorResult::Metric},
                                                                   {"value", &DataVectorResult::Value},
                                                               });
    return table;
  }
  bool operator==(const DataVectorResult&) const = default;
};

template <class Api>
struct DataVector {
  sdk::openapi::List<DataVectorResult<Api>> Results{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("DataVector", {
                                                             {"results", &DataVector::Results},
                                                         });
    return table;
  }
  bool operator==(const DataVector&) const = default;
};

template <class Api>
struct MetricsData {
  std::optional<DataMatrix<Api>> Matrix{};
  std::optional<DataVector<Api>> Vector{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("MetricsData", {
                                                              {"matrix", &MetricsData::Matrix},
                                                              {"vector", &MetricsData::Vector},
                                                          });
    return table;
  }
  bool operator==(const MetricsData&) const = default;
};

// Whether a metrics query succeeded. Case-sensitive.
template <class Api>
struct PrometheusMetricsStatus : sdk::openapi::Enumeration<PrometheusMetricsStatus<Api>> {
  using sdk::openapi::Enumeration<PrometheusMetricsStatus<Api>>::Enumeration;
  static constexpr std::string_view kName = "PrometheusMetricsStatus";
  static constexpr std::string_view kValues = R"(["SUCCESS", "ERROR"])";
};

template <class Api>
struct PrometheusMetrics {
  std::optional<MetricsData<Api>> Data{};
  std::string Error{};
  std::string ErrorType{};
  std::optional<PrometheusMetricsStatus<Api>> Status{};
  sdk::openapi::List<std::string> Warnings{};

  static const sdk::openapi::Table& Fields() {
    static const sdk::openapi::Table table("PrometheusMetrics",
                                           {
                                               {"data", &PrometheusMetrics::Data},
                                               {"error", &PrometheusMetrics::Error},
                                               {"errorType", &PrometheusMetrics::ErrorType},
                                               {"status", &PrometheusMetrics::Status},
                                               {"warnings", &PrometheusMetrics::Warnings},
                                           });
    return table;
  }
  bool operator==(const PrometheusMetrics&) const = default;
};

}  // namespace common_models
