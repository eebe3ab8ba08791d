// What every operation of the workload API shares: its error status, the payload of the 401, 500 and
// catch-all answers.
#pragma once

#include "api/workload/workload_models/corvellanapi_status.h"

namespace workload_client {

struct WorkloadOperation {
  using Status = workload_models::CorvellanapiStatus;
};

}  // namespace workload_client
