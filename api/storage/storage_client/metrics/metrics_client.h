// The metrics group of the object storage API client: the storage metrics of one bucket or of a whole stack
// (not the workload API's group of the same name).
#pragma once

#include <memory>

#include "api/common_client/service.h"
#include "api/storage/storage_client/metrics/get_bucket_metrics_responses.h"
#include "api/storage/storage_client/metrics/get_stack_metrics_responses.h"

namespace storage_client::metrics {

using ClientOption = common_client::ClientOption;

// The group's operations, in the order of their names. Its one implementation is the Client that New makes;
// tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  COMMON_CLIENT_SLOT(GetBucketMetrics)
  COMMON_CLIENT_SLOT(GetStackMetrics)
  virtual void SetTransport(common_client::Transport transport) = 0;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace storage_client::metrics
