// The instance_logs group of the workload API client: the logs of an instance.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/client.h"
#include "api/workload/workload_client/instance_logs/get_logs_responses.h"

namespace workload_client::instance_logs {

using ClientOption = common_client::ClientOption;

// The group's operations; Client is the one implementation, tests may substitute their own.
class ClientService {
 public:
  virtual ~ClientService() = default;

  virtual sdk::Result<GetLogsOK> GetLogs(std::optional<GetLogsParams> params = std::nullopt,
                                         common_client::AuthInfoWriter auth_info = nullptr,
                                         const common_client::ClientOptions& options = {}) = 0;
  virtual void SetTransport(common_client::Transport transport) = 0;
};

class Client final : public common_client::Client<ClientService> {
 public:
  using common_client::Client<ClientService>::Client;

  sdk::Result<GetLogsOK> GetLogs(std::optional<GetLogsParams> params, common_client::AuthInfoWriter auth_info,
                                 const common_client::ClientOptions& options) override;
};

// A Client over the transport and the registry (the default one when absent).
std::shared_ptr<ClientService> New(common_client::Transport transport, common_client::FormatsRef formats);

}  // namespace workload_client::instance_logs
