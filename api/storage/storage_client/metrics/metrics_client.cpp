#include "api/storage/storage_client/metrics/metrics_client.h"

#include <utility>

#include "api/common_client/client.h"

namespace storage_client::metrics {

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<GetBucketMetricsOK> GetBucketMetrics(std::optional<GetBucketMetricsParams> params,
                                                   common_client::AuthInfoWriter auth_info,
                                                   const common_client::ClientOptions& options) override {
    return Call<GetBucketMetricsOperation>(std::move(params), std::move(auth_info), options);
  }
  sdk::Result<GetStackMetricsOK> GetStackMetrics(std::optional<GetStackMetricsParams> params,
                                                 common_client::AuthInfoWriter auth_info,
                                                 const common_client::ClientOptions& options) override {
    return Call<GetStackMetricsOperation>(std::move(params), std::move(auth_info), options);
  }
};

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace storage_client::metrics
