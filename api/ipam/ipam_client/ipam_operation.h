// What every operation of the networking API with error answers shares: its error status, the payload of the
// 401, 500 and catch-all answers. The long-running operations document no error answers and leave it out.
#pragma once

#include "api/ipam/ipam_models/api_status.h"

namespace ipam_client {

struct IPAMOperation {
  using Status = ipam_models::APIStatus;
};

}  // namespace ipam_client
