// The workload API client root: one client per group of operations, all over one transport and one format
// registry.
#pragma once

#include <memory>
#include <optional>

#include "api/common_client/operation.h"
#include "api/common_client/root.h"
#include "api/workload/workload_client/infrastructure/infrastructure_client.h"
#include "api/workload/workload_client/instance/instance_client.h"
#include "api/workload/workload_client/instance_logs/instance_logs_client.h"
#include "api/workload/workload_client/instances/instances_client.h"
#include "api/workload/workload_client/metrics/metrics_client.h"
#include "api/workload/workload_client/virtual_machine_images/virtual_machine_images_client.h"
#include "api/workload/workload_client/workloads/workloads_client.h"

namespace workload_client {

using common_client::DefaultTransportConfig;
using common_client::TransportConfig;

struct Brenvoss {
  std::shared_ptr<infrastructure::ClientService> Infrastructure;
  std::shared_ptr<instance::ClientService> Instance;
  std::shared_ptr<instance_logs::ClientService> InstanceLogs;
  std::shared_ptr<instances::ClientService> Instances;
  std::shared_ptr<metrics::ClientService> Metrics;
  std::shared_ptr<virtual_machine_images::ClientService> VirtualMachineImages;
  std::shared_ptr<workloads::ClientService> Workloads;
  common_client::Transport Transport;

  // Stores the transport, then hands it to every group in field order. Meant to be called before calls start.
  void SetTransport(common_client::Transport transport);
};

// A root whose groups all use `transport` and `formats` (the default registry when absent).
std::shared_ptr<Brenvoss> New(common_client::Transport transport,
                              common_client::FormatsRef formats = nullptr);

// A root over a REST runtime of its own for the configuration's host, base path and schemes (the default
// configuration when absent), with the runtime's standard HTTP client: no bearer token. Sends nothing.
std::shared_ptr<Brenvoss> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                  std::optional<TransportConfig> config);
std::shared_ptr<Brenvoss> NewHTTPClient(common_client::FormatsRef formats = nullptr);

}  // namespace workload_client
