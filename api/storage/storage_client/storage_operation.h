// What every operation of the object storage API shares: its error status, the payload of the 401, 500 and
// catch-all answers.
#pragma once

#include "api/storage/storage_models/corvellanapi_status.h"

namespace storage_client {

struct StorageOperation {
  using Status = storage_models::CorvellanapiStatus;
};

}  // namespace storage_client
