/*
 * Implements the metrics group: New builds a Client through the constructor inherited from the
 * shared base and returns it as a ClientService, so callers see only the interface.
 */
#include "api/storage/storage_client/metrics/metrics_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace storage_client::metrics {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  COMMON_CLIENT_OPERATION(GetBucketMetrics)
  COMMON_CLIENT_OPERATION(GetStackMetrics)
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace storage_client::metrics
