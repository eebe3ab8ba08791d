/*
 * Implements the metrics group's client: GetMetrics hands its arguments to the shared Call
 * template, which GetMetricsOperation specialises, and New builds the Client behind the
 * ClientService interface.
 */
#include "api/workload/workload_client/metrics/metrics_client.h"

#include <utility>

namespace workload_client::metrics {

sdk::Result<GetMetricsOK> Client::GetMetrics(std::optional<GetMetricsParams> params,
                                             common_client::AuthInfoWriter auth_info,
                                             const common_client::ClientOptions& options) {
  // Params and auth_info were taken by value, so they are moved on; options stays a reference.
  return Call<GetMetricsOperation>(std::move(params), std::move(auth_info), options);
}

std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats) {
  return std::make_shared<Client>(std::move(transport), std::move(formats));
}

}  // namespace workload_client::metrics
