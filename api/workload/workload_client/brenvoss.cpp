/*
 * Assembles the client root and replaces its transport later on. NewHTTPClient passes an absent
 * configuration to NewHTTPClientWithConfig, which makes a runtime from it and ends in New, where
 * each group is made over the same transport and registry. SetTransport changes the transport of
 * the root and of the groups that are present.
 */
#include "api/workload/workload_client/brenvoss.h"

#include <utility>

namespace workload_client {

void Brenvoss::SetTransport(common_client::Transport transport) {
  // Copied, not moved, because the lambda below still hands the same transport to the groups.
  Transport = transport;
  // A root assembled by hand may lack groups; those are skipped.
  auto hand_to = [&transport](const auto& group) {
    if (group) group->SetTransport(transport);
  };
  hand_to(Infrastructure);
  hand_to(Instance);
  hand_to(InstanceLogs);
  hand_to(Instances);
  hand_to(Metrics);
  hand_to(VirtualMachineImages);
  hand_to(Workloads);
}

std::shared_ptr<Brenvoss> New(common_client::Transport transport, common_client::FormatsRef formats) {
  // Resolved once before the groups are made, so they all receive the same registry.
  if (!formats) formats = common_client::DefaultFormats();
  auto root = std::make_shared<Brenvoss>();
  root->Infrastructure = infrastructure::New(transport, formats);
  root->Instance = instance::New(transport, formats);
  root->InstanceLogs = instance_logs::New(transport, formats);
  root->Instances = instances::New(transport, formats);
  root->Metrics = metrics::New(transport, formats);
  root->VirtualMachineImages = virtual_machine_images::New(transport, formats);
  root->Workloads = workloads::New(transport, formats);
  // The move has to come last: the group factories above still need the transport.
  root->Transport = std::move(transport);
  return root;
}

std::shared_ptr<Brenvoss> NewHTTPClientWithConfig(common_client::FormatsRef formats,
                                                  std::optional<TransportConfig> config) {
  return New(common_client::NewRuntime(std::move(config)), std::move(formats));
}

std::shared_ptr<Brenvoss> NewHTTPClient(common_client::FormatsRef formats) {
  return NewHTTPClientWithConfig(std::move(formats), std::nullopt);
}

}  // namespace workload_client
