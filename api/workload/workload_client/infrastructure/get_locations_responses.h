// The operation GetLocations and its answers: 200 with a V1GetLocationsResponse; 401, 500 and every other
// status with the API's error status.
#pragma once

#include <string_view>

#include "api/common_client/answers.h"
#include "api/common_client/reader.h"
#include "api/workload/workload_client/infrastructure/get_locations_parameters.h"
#include "api/workload/workload_client/workload_operation.h"
#include "api/workload/workload_models/v1_get_locations_response.h"

namespace workload_client::infrastructure {

// Describes GetLocations as compile-time constants and two type names, with no state or behavior
// added here. The reader and answer aliases below are shared templates instantiated with this
// struct, so a change to its parameter or payload type reaches them all.
struct GetLocationsOperation : WorkloadOperation {
  static constexpr std::string_view kID = "GetLocations";
  static constexpr std::string_view kMethod = "GET";
  // The path has no placeholders, so none of the four page_request names in the parameter table
  // fills a part of it.
  static constexpr std::string_view kPathPattern = "/workload/v1/locations";
  using Params = GetLocationsParams;
  using Payload = workload_models::V1GetLocationsResponse;
};

using GetLocationsReader = common_client::Reader<GetLocationsOperation>;
using GetLocationsOK = common_client::OK<GetLocationsOperation>;
using GetLocationsUnauthorized = common_client::Unauthorized<GetLocationsOperation>;
using GetLocationsInternalServerError = common_client::InternalServerError<GetLocationsOperation>;
using GetLocationsDefault = common_client::Default<GetLocationsOperation>;

}  // namespace workload_client::infrastructure
